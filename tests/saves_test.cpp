// Saves and loading played from the sample's data: the menu, the loader scene, the save point
// in the house, and a full save restored in a fresh runtime.
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/input/input_system.h"
#include "engine/input/timeline.h"
#include "engine/render/light.h"
#include "engine/storage/files.h"
#include "engine/storage/json_text.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "framework/json_manager.h"
#include "framework/prefs.h"
#include "framework/save_game_handler.h"
#include "framework/scene_tool.h"
#include "player/mouse_look.h"

#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <unistd.h>

using namespace engine;
using namespace engine::testing;
using Brackwell::JsonManager::FilePath;
using Brackwell::JsonManager::JsonManager;
using Vrex::Prefs::Prefs;

namespace {

std::string Script(const std::string& name) {
    auto text = Files::ReadAllText(SourcePath("data/demo/input/" + name));
    return text ? text.Value() : std::string();
}

std::string SavesFolder() { return JsonManager::GetFilePath(FilePath::GameSavesPath); }

GameObject* Find(const std::string& name) {
    for (auto& scene : Runtime::Current().LoadedScenes())
        for (GameObject* root : scene->RootObjects())
            if (root->Name() == name) return root;
    return nullptr;
}

// One run of the sample with a script, frame by frame, keeping what the screen showed and
// what the player stood on.
struct SavesRun {
    SceneFixture f{"data/demo"};
    struct Moment {
        float time;
        std::string scene;
        std::string view;
    };
    std::vector<Moment> views;

    SavesRun() { Log::SetConsoleEnabled(false); }
    ~SavesRun() { Log::SetConsoleEnabled(true); }
    void Start(const std::string& script, const std::string& scene) {
        auto* input = f.rt->GetSystem<InputSystem>();
        input->AddSource(std::make_unique<InputTimelineSource>(InputTimeline::Parse(script, "script")));
        ASSERT_NE(f.rt->LoadSceneNow(scene), nullptr);
    }
    void Until(float seconds) {
        while (f.rt->unscaledTime < seconds) {
            f.Frames(1);
            std::string view = UiTextView::Render();
            std::string scene = SceneManager::GetActiveScene().Name();
            if (views.empty() || views.back().view != view || views.back().scene != scene)
                views.push_back({static_cast<float>(f.rt->unscaledTime), scene, std::move(view)});
        }
    }
    std::string Scene() const { return SceneManager::GetActiveScene().Name(); }
    // Whether `text` was on the screen at some moment from `from` to `to` in `scene`.
    bool Shown(const std::string& text, float from, float to, const std::string& scene = {}) const {
        for (std::size_t i = 0; i < views.size(); ++i) {
            float end = i + 1 < views.size() ? views[i + 1].time : 1e9f;
            if (end < from || views[i].time > to) continue;
            if (!scene.empty() && views[i].scene != scene) continue;
            if (views[i].view.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::string View() const { return views.empty() ? std::string() : views.back().view; }
    Vector3 PlayerPosition() const {
        GameObject* player = Find("Player");
        return player ? player->transform().Position() : Vector3{NAN, NAN, NAN};
    }
};

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

} // namespace

// A new game, a save, the menu, Continue, a second save, Load of the first, Delete of the
// second: each step as the player sees it, and the files it leaves.
TEST(Saves, TheScriptedRunSavesContinuesLoadsAndDeletes) {
    SavesRun run;
    run.Start(Script("saves.txt"), "Menu");
    run.Until(0.5f);
    EXPECT_NE(run.View().find("No saved games yet"), std::string::npos) << run.View();

    // New Game: "GAMEPLAY" is stored and the loader scene shows it with the act's description
    // and a tip, loads in the background and waits for a key.
    run.Until(3.9f);
    EXPECT_EQ(Prefs::Game_LevelName(), "GAMEPLAY");
    EXPECT_EQ(Prefs::Game_LoadState(), 0);
    EXPECT_EQ(run.Scene(), "Loading");
    EXPECT_TRUE(run.Shown("GAMEPLAY", 1, 3.9f, "Loading"));
    EXPECT_TRUE(run.Shown("Act 1: The house.", 1, 3.9f, "Loading"));
    EXPECT_TRUE(run.Shown("Tip: ", 1, 3.9f, "Loading"));
    EXPECT_NE(run.View().find("Press any key or tap the screen to continue"), std::string::npos) << run.View();
    run.Until(5.0f);
    EXPECT_EQ(run.Scene(), "GAMEPLAY") << "the key press and the fade hand over";

    // The save point: a slot file in the save layout, and the notice once it is written.
    run.Until(8.0f);
    Vector3 saved0 = run.PlayerPosition();
    EXPECT_GT(saved0.z, 0.3f) << "the player walked before saving";
    auto slot0 = Files::ReadAllText(SavesFolder() + "Save0.sav");
    ASSERT_TRUE(slot0) << run.f.log.Text();
    auto tree = JsonManager::Json(slot0.Value());
    ASSERT_TRUE(tree);
    std::vector<std::string> members;
    for (auto& [key, value] : tree.Value().items()) members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"scene", "dateTime", "playerData", "itemSwitcherData",
                                                 "inventoryData", "objectivesData", "save_desk", "desk_lamp"}));
    EXPECT_EQ(tree.Value()["scene"], "GAMEPLAY");
    EXPECT_TRUE(std::regex_match(tree.Value()["dateTime"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
    EXPECT_NEAR(tree.Value()["playerData"]["playerPosition"]["z"].get<float>(), saved0.z, 0.05f);
    EXPECT_NE(slot0.Value().find("\n  \"playerData\""), std::string::npos) << "indented JSON";
    EXPECT_TRUE(run.Shown("Saving...", 6.5f, 8.0f, "GAMEPLAY"));
    EXPECT_EQ(Prefs::Game_SaveName(), "Save0.sav");

    // Back to the menu: the list shows the save with its scene and date.
    run.Until(10.5f);
    EXPECT_EQ(run.Scene(), "Menu");
    std::string date0 = tree.Value()["dateTime"].get<std::string>();
    EXPECT_NE(run.View().find(date0), std::string::npos) << run.View();
    EXPECT_EQ(run.View().find("No saved games yet"), std::string::npos);

    // Continue: the last slot, through the loader, and the house as it was saved.
    run.Until(14.9f);
    EXPECT_EQ(Prefs::Game_LoadState(), 1);
    EXPECT_EQ(run.Scene(), "GAMEPLAY");
    EXPECT_NEAR(run.PlayerPosition().z, saved0.z, 0.05f);
    EXPECT_NEAR(run.PlayerPosition().x, saved0.x, 0.05f);

    // A second save further on, and the menu lists both, the newer on top.
    run.Until(18.0f);
    Vector3 saved1 = run.PlayerPosition();
    EXPECT_GT(saved1.z, saved0.z + 0.3f);
    EXPECT_TRUE(Files::Exists(SavesFolder() + "Save1.sav"));
    run.Until(20.9f);
    EXPECT_EQ(run.Scene(), "Menu");
    std::string list = run.View();
    EXPECT_EQ(Count(list, "GAMEPLAY"), 2) << list;

    // Load of the older (second) row: its own state, not the newer one's.
    run.Until(26.0f);
    EXPECT_EQ(Prefs::Game_SaveName(), "Save0.sav");
    EXPECT_EQ(run.Scene(), "GAMEPLAY");
    EXPECT_NEAR(run.PlayerPosition().z, saved0.z, 0.05f);

    // Delete of the newer (top) row: its file goes and the list shows the other alone.
    run.Until(31.0f);
    EXPECT_EQ(run.Scene(), "Menu");
    EXPECT_FALSE(Files::Exists(SavesFolder() + "Save1.sav"));
    EXPECT_TRUE(Files::Exists(SavesFolder() + "Save0.sav"));
    EXPECT_EQ(Count(run.View(), "GAMEPLAY"), 1) << run.View();
    EXPECT_NE(run.View().find(date0), std::string::npos);
    EXPECT_FALSE(run.f.log.Contains("Exception"));
}
