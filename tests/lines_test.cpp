// The line-drawing game played from its scripts as a player would: on its own screens (menu,
// missions, level table, board, result dialog), where the stars and the opened levels are
// kept across a restart, and on the board in the house, reached from its gate.
#include "engine/audio/audio_log.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/input/cursor.h"
#include "engine/input/input_system.h"
#include "engine/input/timeline.h"
#include "engine/render/sprite.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_text_view.h"
#include "player/mouse_look.h"
#include "puzzles/lines/data_manager.h"
#include "puzzles/lines/game_manager.h"
#include "puzzles/lines/grid_cell.h"
#include "puzzles/lines/levels_table.h"
#include "puzzles/lines/line.h"
#include "puzzles/lines/mission.h"
#include "puzzles/lines/missions_data_format.h"
#include "puzzles/lines/table_level.h"
#include "puzzles/lines/timer.h"
#include "puzzles/lines/ui_events.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <thread>

using namespace engine;
using engine::testing::SceneFixture;
using Stars = Weftpath::TableLevel::StarsNumber;

namespace {

void ForgetTheGame() {
    Weftpath::DataManager::Reset();
    Weftpath::Mission::Want(nullptr);
    Weftpath::TableLevel::wantedLevel = {};
    Weftpath::LevelsTable::tableLevels.clear();
    Weftpath::LevelsTable::currentLevelID = 0;
}

struct Lines : ::testing::Test {
    SceneFixture f{"data/demo"};
    Lines() { ForgetTheGame(); }
    ~Lines() override { ForgetTheGame(); }

    void Play(const std::string& inputFile, const std::string& scene) {
        auto text = Files::ReadAllText(f.DataFolder() + "/input/" + inputFile);
        ASSERT_TRUE(text) << text.Error();
        f.rt->GetSystem<InputSystem>()->AddSource(
            std::make_unique<InputTimelineSource>(InputTimeline::Parse(text.Value(), inputFile)));
        ASSERT_NE(f.rt->LoadSceneNow(scene), nullptr);
    }
    // Runs to a moment of the script, counted from its start. The screens load in the
    // background, reading their files on another thread in wall-clock time: each frame is given
    // a moment so that a load is done in the game time a player would wait for it.
    void Until(float seconds) {
        while (Time::UnscaledTime() + f.step / 2 < seconds) {
            f.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(Loading() ? 20 : 1));
        }
    }
    bool Loading() {
        for (auto* events : f.rt->FindObjectsOfType<Weftpath::UIEvents>())
            if (events->async && !events->async->IsDone()) return true;
        return false;
    }
    GameObject* Find(const std::string& path) { return f.rt->Find(path, true); }
    std::string Screen() { return UiTextView::Render(); }
    Weftpath::DataManager::MissionData OnDisk(int mission) {
        auto bytes = Files::ReadAllBytes(Application::PersistentDataPath() + "/weftpath-data.bin");
        if (!bytes) return {};
        auto read = Weftpath::DecodeMissionsData(bytes.Value());
        if (!read) return {};
        for (auto& m : read.Value())
            if (m.ID == mission) return m;
        return {};
    }
    // How many of an entry's stars show the lit picture.
    int LitStars(const std::string& entry) {
        int lit = 0;
        for (const char* star : {"FirstStar", "SecondStar", "ThirdStar"})
            if (GameObject* o = Find("LevelsMenu/LevelsGrid/" + entry + "/Stars/" + star))
                if (auto* image = o->GetComponent<Image>();
                    image && image->Sprite() && image->Sprite()->Name() == "LineStarOn")
                    ++lit;
        return lit;
    }
    std::string Errors() {
        std::string all;
        for (const LogEntry& e : f.log.Entries())
            if (e.level == LogLevel::Error) all += e.text + "\n";
        return all;
    }
    bool Locked(const std::string& entry) {
        GameObject* lock = Find("LevelsMenu/LevelsGrid/" + entry + "/Lock");
        return lock && lock->ActiveSelf();
    }
};

TEST_F(Lines, TheMiniGameSolvesTwoLevelsAndItsTableKeepsTheirStarsAfterARestart) {
    Play("lines.txt", "Main");
    Until(1.4f);
    EXPECT_NE(Screen().find("Play"), std::string::npos);
    Until(5.5f);
    ASSERT_EQ(SceneManager::GetActiveScene().Name(), "Game");
    EXPECT_EQ(Weftpath::GameManager::gridCells.size(), 16u);
    EXPECT_NE(Screen().find("Time : "), std::string::npos);

    // Level 1: both rows drawn, the result dialog comes up with its stars, and the progress
    // file holds three stars and an open level 2.
    Until(9.5f);
    EXPECT_FALSE(Find("GameScene")->GetComponent<Weftpath::GameManager>()->isRunning);
    EXPECT_NE(Screen().find("Level complete"), std::string::npos);
    EXPECT_GE(AudioLog::Current().Count(AudioEvent::Start, "LineConnected"), 2);
    EXPECT_EQ(AudioLog::Current().Count(AudioEvent::Start, "LineStar"), 3);
    auto first = OnDisk(1);
    ASSERT_EQ(first.levelsData.size(), 3u);
    EXPECT_EQ(first.levelsData[0].starsLevel, Stars::THREE);
    EXPECT_FALSE(first.levelsData[1].isLocked);
    EXPECT_TRUE(first.levelsData[2].isLocked);

    // Next: level 2 on the same board, its timer started again.
    Until(10.5f);
    EXPECT_EQ(Weftpath::LevelsTable::currentLevelID, 2);
    EXPECT_EQ(Weftpath::GameManager::gridLines.size(), 3u);
    auto* board = Find("GameScene")->GetComponent<Weftpath::GameManager>();
    EXPECT_TRUE(board->gridContentsTransform.Get()->gameObject().ActiveSelf()) << "the new level is shown";
    EXPECT_EQ(Screen().find("Level complete"), std::string::npos);
    EXPECT_LE(Weftpath::Timer::timeInSeconds, 2);

    // Level 2, slowly: two stars; then the level table shows both and level 3 open.
    Until(39.5f);
    EXPECT_NE(Screen().find("Level complete"), std::string::npos);
    EXPECT_EQ(OnDisk(1).levelsData[1].starsLevel, Stars::TWO);
    Until(42.0f);
    ASSERT_EQ(SceneManager::GetActiveScene().Name(), "Levels");
    EXPECT_EQ(LitStars("Level-1"), 3);
    EXPECT_EQ(LitStars("Level-2"), 2);
    EXPECT_FALSE(Locked("Level-3"));
    EXPECT_EQ(Errors(), "");

    // A new start of the game: the missions screen, the first mission, the same table.
    f.Restart();
    ForgetTheGame();
    ASSERT_NE(f.rt->LoadSceneNow("Missions"), nullptr);
    f.Frames(2);
    auto* input = InputSystem::Current();
    input->MovePointer({710, 540});
    input->PressKey(KeyCode::Mouse0);
    f.Frames(1);
    input->ReleaseKey(KeyCode::Mouse0);
    Until(Time::UnscaledTime() + 1);
    ASSERT_EQ(SceneManager::GetActiveScene().Name(), "Levels");
    EXPECT_EQ(LitStars("Level-1"), 3);
    EXPECT_EQ(LitStars("Level-2"), 2);
    EXPECT_FALSE(Locked("Level-3"));
    EXPECT_NE(Screen().find("4x4"), std::string::npos) << "the mission's title from its size";
}

TEST_F(Lines, TheHouseBoardIsReachedFromItsGateAndOpensTheGatesPath) {
    Play("lines_house.txt", "GAMEPLAY");
    f.Frames(2);
    GameObject* player = Find("Player");
    ASSERT_NE(player, nullptr);
    // Before the gate, facing it.
    player->transform().SetPosition({-13, 1.05f, -7.4f});
    if (auto* look = f.rt->FindObjectOfType<MouseLook>()) look->SetRotation({180, 0});
    Until(1.5f);
    GameObject* board = Find("HouseLines/LinesBoard");
    ASSERT_TRUE(board->ActiveSelf()) << "the gate starts the board";
    EXPECT_FALSE(player->ActiveSelf()) << "and hides the player";
    EXPECT_TRUE(Find("HouseLines/LinesBoard/LinesBoardCamera")->ActiveSelf());
    ASSERT_EQ(Weftpath::GameManager::gridCells.size(), 16u);
    EXPECT_TRUE(Weftpath::GameManager::Cell(5)->currentlyUsed) << "the blocked cell";
    EXPECT_FALSE(Find("HouseLines/GatePath")->ActiveSelf());
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::None) << "the pointer is free for the board";

    Until(4.5f);
    EXPECT_TRUE(player->ActiveSelf()) << "the player is back";
    EXPECT_TRUE(Find("HouseLines/GatePath")->ActiveSelf());
    EXPECT_FALSE(Find("HouseLines/LinesBoard/LinesBoardCamera")->ActiveSelf());
    auto* gm = board->GetComponent<Weftpath::GameManager>();
    ASSERT_NE(gm->gridContentsTransform.Get(), nullptr);
    EXPECT_FALSE(gm->gridContentsTransform.Get()->gameObject().ActiveSelf()) << "the grid is put away";
    EXPECT_TRUE(f.log.Contains("You completed level 1"));
    // The pointer is the look's again: moving the mouse turns the view.
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::Locked);
    EXPECT_FALSE(Cursor::Visible());
    auto* look = f.rt->FindObjectOfType<MouseLook>();
    ASSERT_NE(look, nullptr);
    const float facing = look->GetRotation().x;
    Until(5.6f);
    EXPECT_GT(std::abs(look->GetRotation().x - facing), 5.0f) << "the view turns with the mouse";
    // The house keeps no progress of its own board: there is no store in the house.
    EXPECT_FALSE(Files::Exists(Application::PersistentDataPath() + "/weftpath-data.bin"));
}

} // namespace
