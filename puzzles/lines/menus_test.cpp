// The line game's menus: the two confirmation dialogs, the back key, the logo's wait, the
// overlay as the player sees it, the result dialog's next button and the rectangle resizer.
#include "engine/animation/animator.h"
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/key_code.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/storage/json.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "puzzles/lines/black_area.h"
#include "puzzles/lines/data_manager.h"
#include "puzzles/lines/levels_table.h"
#include "puzzles/lines/missions_data_format.h"
#include "puzzles/lines/table_level.h"
#include "puzzles/lines/ui_events.h"
#include "puzzles/lines/ui_extension.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace Weftpath {
namespace {

using Stars = TableLevel::StarsNumber;

// The leave flag reaches only the back key's EscapeEvent, whose sceneName stays HowToPlay either
// way. The overlay's CanvasGroup starts at alpha 0, so a value above 0 must have been set after
// the load. The names matter: tests reach dialogs and buttons by paths such as
// ExitConfirmDialog/YesButton.
engine::Json DialogsScene(bool leave) {
    auto dialog = [](const char* name) {
        return engine::Json{{"name", name},
                            {"components",
                             {{{"type", "Animator"}, {"fields", {{"controller", "LinesDialog"}}}},
                              {{"type", "ConfirmDialog"}}}},
                            {"children", {{{"name", "YesButton"}}, {{"name", "NoButton"}}}}};
    };
    return {{"objects",
             {{{"name", "Events"}, {"components", {{{"type", "UIEvents"}}}}},
              {{"name", "BackKey"},
               {"components",
                {{{"type", "EscapeEvent"},
                  {"fields", {{"leaveTheApplication", leave}, {"sceneName", "HowToPlay"}}}}}}},
              {{"name", "UI"},
               {"components", {{{"type", "Canvas"}}}},
               {"children",
                {{{"name", "BlackArea"},
                  {"components",
                   {{{"type", "RectTransform"}},
                    {{"type", "Image"}},
                    {{"type", "CanvasGroup"}, {"fields", {{"alpha", 0}}}},
                    {{"type", "Animator"}, {"fields", {{"controller", "LinesOverlay"}}}},
                    {{"type", "BlackArea"}}}}}}}},
              dialog("ResetGameConfirmDialog"),
              dialog("ExitConfirmDialog")}}};
}

struct Menus : ::testing::Test {
    engine::testing::SceneFixture f{"data/demo"};
    UIEvents* events = nullptr;

    void Load(bool leave = false) {
        DataManager::Reset();
        // Static, so it outlives a scene. It is emptied before the load so that objects waking in
        // the new scene do not meet the former scene's animator.
        BlackArea::blackAreaAnimator = {};
        f.rt->LoadSceneFromJson(DialogsScene(leave), "Menus", "Menus.json");
        f.Frames(1);
        events = engine::FindObjectOfType<UIEvents>();
    }
    engine::GameObject* Find(const std::string& path) { return f.rt->Find(path, true); }
    // A background load reads its file on another thread, in wall-clock time: frames are given
    // a moment each until the scene is there.
    bool WaitForScene(const std::string& name) {
        // Up to 500 rounds with at least 2 ms of sleep each give the load a second or more before
        // the wait gives up. The name is looked at before each frame, so a scene that arrives in
        // the very last frame still counts as a miss.
        for (int i = 0; i < 500; ++i) {
            if (engine::SceneManager::GetActiveScene().Name() == name) return true;
            f.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }
    engine::Animator* DialogAnimator(const char* name) {
        return Find(name)->GetComponent<engine::Animator>();
    }
    // Reads the animator's On parameter, the state that was asked for and not what is drawn, so a
    // test can check it right after an event without running a frame.
    bool Shown(const char* name) { return DialogAnimator(name)->GetBool("On"); }
    std::string File() const { return engine::Application::PersistentDataPath() + "/weftpath-data.bin"; }
    // An unreadable file and one the decoder refuses both give an empty list, so only a match with
    // a non-empty list shows that the file is there and decodes.
    std::vector<DataManager::MissionData> OnDisk() const {
        auto bytes = engine::Files::ReadAllBytes(File());
        if (!bytes) return {};
        auto read = DecodeMissionsData(bytes.Value());
        return read ? read.Value() : std::vector<DataManager::MissionData>{};
    }
};

TEST_F(Menus, TheResetDialogResetsTheProgressOnYesAndOnlyClosesOnNo) {
    Load();
    const std::vector<DataManager::MissionData> played{
        {1, {{1, false, Stars::THREE}, {2, false, Stars::ONE}}}};
    ASSERT_TRUE(engine::Files::WriteAllBytesSafe(File(), EncodeMissionsData(played)));

    events->ShowResetGameConfirmDialog();
    EXPECT_TRUE(Shown("ResetGameConfirmDialog"));
    events->ResetGameConfirmDialogEvent(Find("ResetGameConfirmDialog/NoButton"));
    EXPECT_FALSE(Shown("ResetGameConfirmDialog"));
    EXPECT_TRUE(f.log.Contains("Reset Game Confirm Dialog : No button clicked"));
    EXPECT_EQ(OnDisk(), played);

    events->ShowResetGameConfirmDialog();
    events->ResetGameConfirmDialogEvent(Find("ResetGameConfirmDialog/YesButton"));
    EXPECT_FALSE(Shown("ResetGameConfirmDialog"));
    EXPECT_TRUE(f.log.Contains("Game Data has been reset successfully"));
    // Ids survive the reset, stars drop to ZERO, and only level 1 stays open: level 2, unlocked
    // with one star before, is locked again.
    EXPECT_EQ(OnDisk(), (std::vector<DataManager::MissionData>{
                            {1, {{1, false, Stars::ZERO}, {2, true, Stars::ZERO}}}}));
    // No button object: nothing happens at all.
    events->ShowResetGameConfirmDialog();
    // The dialog must stay open too: a null button counts neither as Yes nor as No.
    events->ResetGameConfirmDialogEvent(nullptr);
    EXPECT_TRUE(Shown("ResetGameConfirmDialog"));
}

TEST_F(Menus, TheExitDialogQuitsOnlyOnYes) {
    Load();
    events->ShowExitConfirmDialog();
    // No goes first, while no quit has been requested; after Yes the check on QuitRequested could
    // no longer tell the two apart.
    events->ExitConfirmDialogEvent(Find("ExitConfirmDialog/NoButton"));
    EXPECT_TRUE(f.log.Contains("Exit Confirm Dialog : No button clicked"));
    EXPECT_FALSE(f.rt->QuitRequested());
    EXPECT_FALSE(Shown("ExitConfirmDialog"));
    events->ExitConfirmDialogEvent(Find("ExitConfirmDialog/YesButton"));
    EXPECT_TRUE(f.log.Contains("Exit Confirm Dialog : Yes button clicked"));
    EXPECT_TRUE(f.rt->QuitRequested());
}

TEST_F(Menus, TheBackKeyOpensTheExitDialogOrLoadsItsSceneInTheBackground) {
    Load(true);
    engine::InputSystem::Current()->PressKey(engine::KeyCode::Escape);
    f.Frames(1);
    engine::InputSystem::Current()->ReleaseKey(engine::KeyCode::Escape);
    f.Frames(3);
    EXPECT_TRUE(Shown("ExitConfirmDialog")) << "the main menu asks before leaving";
    EXPECT_FALSE(f.rt->QuitRequested());
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Menus");

    // The same key press on a fresh scene with leave off must now change the scene instead of
    // opening the dialog.
    Load(false);
    engine::InputSystem::Current()->PressKey(engine::KeyCode::Escape);
    f.Frames(1);
    engine::InputSystem::Current()->ReleaseKey(engine::KeyCode::Escape);
    EXPECT_TRUE(WaitForScene("HowToPlay"));
}

TEST_F(Menus, TheOverlayFadesInOnShowAndOutOnHide) {
    Load();
    auto* group = Find("UI/BlackArea")->GetComponent<engine::CanvasGroup>();
    BlackArea::Show();
    f.Frames(3);
    // Only a value above zero is asked for, since the fade may still be running after three
    // frames; after Hide it must be exactly 0 in the same time.
    EXPECT_GT(group->alpha, 0);
    EXPECT_TRUE(group->blocksRaycasts);
    BlackArea::Hide();
    f.Frames(3);
    EXPECT_EQ(group->alpha, 0);
    EXPECT_FALSE(group->blocksRaycasts) << "a hidden overlay lets the pointer through";
}

TEST_F(Menus, TheLogoLeadsToTheMainMenuAfterFiveSeconds) {
    f.rt->LoadSceneFromJson(engine::Json::parse(R"({ "objects": [ { "name": "Logo", "components": [
        { "type": "Logo" } ] }, { "name": "Splash", "components": [ { "type": "Destroy", "fields": { "time": 1 } } ] } ] })"),
                            "Logo", "Logo.json");
    // The clock is walked in steps: at 1.1 s the splash with time 1 has gone, at 1.1 + 3.8 = 4.9 s
    // the logo is still up, and at 5.1 s the five seconds have passed.
    f.Seconds(1.1f);
    EXPECT_EQ(f.rt->Find("Splash", true), nullptr) << "the splash is gone after its time";
    f.Seconds(3.8f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Logo");
    f.Seconds(0.2f);
    EXPECT_EQ(engine::SceneManager::GetActiveScene().Name(), "Main");
}

TEST_F(Menus, TheResultDialogsNextOnTheLastLevelReturnsToTheLevelTable) {
    Load();
    auto* one = f.rt->CreateObject("Level-1")->AddComponent<TableLevel>();
    auto* two = f.rt->CreateObject("Level-2")->AddComponent<TableLevel>();
    LevelsTable::tableLevels = {one, two};
    // Two levels with the second one current make it the last, so there is no next level to open.
    LevelsTable::currentLevelID = 2;
    events->AwesomeDialogNextButtonEvent();
    EXPECT_TRUE(WaitForScene("Levels"));
    // These statics outlive the fixture and its two levels, so they are emptied here; EXPECT does
    // not stop the test, so this runs even when the wait fails.
    LevelsTable::tableLevels.clear();
    LevelsTable::currentLevelID = 0;
}

TEST(UIExtension, GrowsARectangleAroundItsPivot) {
    engine::testing::SceneFixture f;
    // The last four numbers are how far each edge moves from a 100 by 50 start, positive being
    // right or up. With pivot 0.5 a width of 120 adds 20, split into -10 and +10; with pivot 1 a
    // width of 80 keeps the right edge and moves the left by +20.
    struct Case {
        engine::Vector2 pivot, size;
        float left, right, bottom, top;
    } cases[] = {
        {{0.5f, 0.5f}, {120, 50}, -10, 10, 0, 0},
        {{0, 0}, {120, 70}, 0, 20, 0, 20},
        {{1, 0.5f}, {80, 30}, 20, 0, 10, -10},
    };
    for (const auto& c : cases) {
        auto* rect = &engine::RectOf(*f.rt->CreateObject("Rect"));
        rect->sizeDelta = {100, 50};
        rect->SetPivot(c.pivot);
        // Taken after SetPivot, so a shift caused by the pivot change itself is not counted.
        // Corner 0 is the bottom left and corner 2 the top right.
        auto before = rect->GetWorldCorners();
        UIExtension::SetSize(*rect, c.size);
        auto after = rect->GetWorldCorners();
        EXPECT_FLOAT_EQ(after[0].x - before[0].x, c.left);
        EXPECT_FLOAT_EQ(after[2].x - before[2].x, c.right);
        EXPECT_FLOAT_EQ(after[0].y - before[0].y, c.bottom);
        EXPECT_FLOAT_EQ(after[2].y - before[2].y, c.top);
        EXPECT_EQ(rect->GetRect().Size(), c.size);
    }
}

} // namespace
} // namespace Weftpath
