// The rings puzzle of the sample house, played from the play scene in desktop and in touch
// input: found by the puzzle ray, entered through its camera, played, solved, left, saved, and
// found solved after a restart.
#include "engine/core/scene.h"
#include "engine/input/cursor.h"
#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "framework/constants.h"
#include "framework/vrex_game_manager.h"
#include "player/mouse_look.h"
#include "player/player_controller.h"
#include "puzzles/framework/actions_when_puzzle_is_solved_jx.h"
#include "puzzles/framework/canvas_d_jx.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "puzzles/framework/menu_manager_jx.h"
#include "puzzles/framework/qv_clue_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"
#include "puzzles/framework/qv_puzzle_raycast_jx.h"
#include "puzzles/types/cylinder_puzzle_jx.h"
#include "tests/puzzle_view.h"
#include "tests/scenario_run.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::SceneFixture;

namespace {

enum class Mode { Desktop, Touch };

struct House : ScenarioRun {
    Mode mode;
    explicit House(Mode m) : mode(m) { Constants::isPlayerInSafeZone = false; }

    void Load(const std::string& script) {
        AddInput(script, "script");
        if (::testing::Test::HasFatalFailure()) return;
        LoadScene("GAMEPLAY");
        if (::testing::Test::HasFatalFailure()) return;
        // Turned round to the puzzle behind the player's start.
        GameObject* view = MakePuzzleView(*f.rt);
        view->transform().SetPosition({0, 1.6f, 0});
        view->transform().SetEulerAngles({0, 180, 0});
        if (mode == Mode::Touch) Manager()->b_DesktopInputs = false;
    }
    Qv_GlobalPuzzleManager_Jx* Manager() { return Qv_GlobalPuzzleManager_Jx::instance.Get(); }
    cylinderPuzzle_Jx* Rings() { return FindObjectOfType<cylinderPuzzle_Jx>(true); }
    conditionsToAccessThePuzzle_Jx* Access() {
        return FindObjectOfType<conditionsToAccessThePuzzle_Jx>(true);
    }
    Qv_PuzzleDetector_Jx* Detector() { return FindObjectOfType<Qv_PuzzleDetector_Jx>(true); }
    Qv_PuzzleRaycast_Jx* Ray() { return FindObjectOfType<Qv_PuzzleRaycast_Jx>(true); }
    Camera* PuzzleCamera() { return Detector()->puzzleCamera.Get(); }
    GameObject* Obj(const std::string& name) { return f.rt->Find(name, true); }
    bool Locked() {
        auto* gm = FindObjectOfType<Vrex_GameManager>();
        auto* controller = FindObjectOfType<PlayerController>(true);
        auto* look = FindObjectOfType<MouseLook>(true);
        return gm && controller && look && !controller->controllable && !look->Enabled();
    }
    // The screen point of a part of the puzzle as the puzzle camera shows it.
    Vector3 OnScreen(const std::string& name) {
        return PuzzleCamera()->WorldToScreenPoint(Obj(name)->transform().Position());
    }
    void TimeTo(float seconds) {
        while (f.rt->unscaledTime + 1e-4 < seconds)
            f.Frames(1);
    }
};

std::string Errors(const LogCapture& log) {
    std::string out;
    for (auto& e : log.Entries())
        if (e.level != LogLevel::Info) out += e.text + "\n";
    return out;
}

std::string Script(Mode mode) {
    auto text = Files::ReadAllText(engine::testing::SourcePath(
        mode == Mode::Desktop ? "data/demo/input/puzzle.txt" : "data/demo/input/puzzle_touch.txt"));
    return text ? text.Value() : std::string();
}

class RingsInTheHouse : public ::testing::TestWithParam<Mode> {};

} // namespace

TEST_P(RingsInTheHouse, IsFoundEnteredPlayedSolvedLeftSavedAndFoundSolvedAfterARestart) {
    const bool touch = GetParam() == Mode::Touch;
    House h(GetParam());
    h.Load(Script(GetParam()));
    // The kit's menu: P opens it and pauses the puzzles, P closes it.
    auto* pages = h.Obj("KitMenu")->GetComponent<Menu_Manager_Jx>();
    h.TimeTo(0.3f);
    EXPECT_EQ(pages->CurrentPage, 0);
    EXPECT_TRUE(h.Manager()->b_Pause);
    h.TimeTo(0.45f);
    EXPECT_EQ(pages->CurrentPage, 2);
    EXPECT_FALSE(h.Manager()->b_Pause);
    // Found: the ray aims at the detector, nothing is entered yet; the developer key did nothing.
    ASSERT_NE(h.Ray(), nullptr);
    EXPECT_EQ(h.Manager()->currentPuzzle.Get(), h.Detector());
    EXPECT_FALSE(h.Access()->b_PuzzleIsActivated);
    EXPECT_FALSE(h.PuzzleCamera()->gameObject().ActiveSelf());
    EXPECT_FALSE(CanvasD_Jx::Unlocked());
    EXPECT_EQ(h.Obj("btn_PuzzleMobile")->ActiveSelf(), touch) << "the enter button is for touch input";
    Camera* playerView = h.Ray()->objMainCamera.Get();
    ASSERT_NE(playerView, nullptr);
    EXPECT_NEAR(h.OnScreen("Part").x, 679, 2)
        << "the scripts click the rings where the puzzle camera shows them";

    // Entered: the puzzle camera on, the player's off, the player locked and safe, the enter
    // list run through the method lists; play starts one end of frame later.
    h.TimeTo(0.7f);
    EXPECT_TRUE(h.PuzzleCamera()->gameObject().ActiveSelf());
    EXPECT_FALSE(playerView->Enabled());
    EXPECT_TRUE(h.Access()->b_PuzzleIsActivated);
    EXPECT_TRUE(h.Locked());
    EXPECT_TRUE(Constants::isPlayerInSafeZone);
    EXPECT_EQ(h.Manager()->currentPuzzleWithNoFocus.Get(), h.Detector());
    EXPECT_FALSE(h.Obj("GameplayButtons")->ActiveSelf()) << "the game's HUD is hidden";
    EXPECT_EQ(Cursor::LockState(), touch ? Cursor::LockState() : CursorLockMode::Confined);

    // Played: a ring turns; the reset button puts it back; the clue button.
    h.TimeTo(0.9f);
    EXPECT_EQ(h.Rings()->inGameCylinderPositionList, (std::vector<int>{0, 0, 1}));
    h.TimeTo(1.1f);
    EXPECT_EQ(h.Rings()->inGameCylinderPositionList, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(h.f.log.Contains("Reset"));
    h.TimeTo(1.3f);
    EXPECT_EQ(h.f.log.Contains("Clue works only on Mobile. More information in the documentation."), !touch);
    EXPECT_EQ(h.Manager()->b_IsClueActivated, touch);
    if (touch) {
        // The clue page: shown, paged to the locked clue, unlocked a second after the press.
        auto* clues = h.Obj("ClueBox")->GetComponent<Qv_Clue_Jx>();
        EXPECT_EQ(h.Obj("Count")->GetComponent<Text>()->GetText(), "1/2");
        h.TimeTo(1.5f);
        EXPECT_EQ(h.Obj("Count")->GetComponent<Text>()->GetText(), "2/2");
        EXPECT_TRUE(h.Obj("Padlock")->ActiveSelf());
        h.TimeTo(2.5f);
        EXPECT_TRUE(clues->clueList[1].b_Lock);
        h.TimeTo(2.7f);
        EXPECT_FALSE(clues->clueList[1].b_Lock);
        EXPECT_EQ(h.Obj("ClueText")->GetComponent<Text>()->GetText(), "Count the marks: one, two, one.");
        h.TimeTo(2.9f);
        EXPECT_FALSE(h.Manager()->b_IsClueActivated);
    }
    const float solvedAt = touch ? 3.6f : 2.0f;
    h.TimeTo(solvedAt - 0.1f);
    EXPECT_EQ(h.Rings()->inGameCylinderPositionList, (std::vector<int>{1, 2, 0}))
        << "the first ring turned the second";

    // Solved: the sequence, the state sprite, the light and its completion, the count.
    h.TimeTo(solvedAt + 0.1f);
    EXPECT_TRUE(h.Rings()->b_PuzzleSolved);
    EXPECT_TRUE(FindObjectOfType<actionsWhenPuzzleIsSolved_Jx>()->b_actionsWhenPuzzleIsSolved);
    auto* sprite = h.Obj("Sprite_PuzzleState")->GetComponent<SpriteRenderer>();
    ASSERT_TRUE(sprite->sprite);
    EXPECT_EQ(sprite->sprite->Name(), "PuzzleSolved");
    EXPECT_EQ(StoredSettings::GetInt("Puzzle1"), 1) << "the light reports the completion to the house";
    h.TimeTo(solvedAt + 0.3f);
    EXPECT_EQ(StoredSettings::GetInt("Completion"), 1);
    EXPECT_EQ(h.Obj("Completion")->GetComponent<Text>()->GetText(), "Completion: 1/1");

    // Left: the sequence leads out; the player's view is back, the player unlocked.
    h.TimeTo(solvedAt + 0.8f);
    EXPECT_TRUE(playerView->Enabled());
    EXPECT_FALSE(h.PuzzleCamera()->gameObject().ActiveSelf());
    EXPECT_FALSE(h.Access()->b_PuzzleIsActivated);
    EXPECT_FALSE(h.Manager()->currentPuzzleWithNoFocus);
    EXPECT_FALSE(h.Locked());
    EXPECT_FALSE(Constants::isPlayerInSafeZone);
    EXPECT_TRUE(h.Obj("GameplayButtons")->ActiveSelf());

    // The one puzzle of the house counted, the kit's end page opens.
    h.TimeTo(solvedAt + 1.0f);
    EXPECT_EQ(h.Obj("KitMenu")->GetComponent<Menu_Manager_Jx>()->CurrentPage, 1);
    EXPECT_TRUE(h.Obj("EndPage")->ActiveSelf());

    // Saved: the scene's record holds the solved rings and the clue box's flags.
    auto file = Files::ReadAllText(Files::Join(Application::PersistentDataPath(), "0_Puzzles_1.dat"));
    ASSERT_TRUE(file);
    EXPECT_EQ(file.Value(), touch ? R"({"data":"T_1_2_1_:T_F_F_:"})" : R"({"data":"T_1_2_1_:T_F_T_:"})");

    // Restarted: the rings come back solved without the sequence; the clue flags come back.
    h.f.Restart();
    Constants::isPlayerInSafeZone = false;
    ASSERT_NE(h.f.rt->LoadSceneNow("GAMEPLAY"), nullptr);
    h.f.Frames(5);
    EXPECT_EQ(Errors(h.f.log).find("Load error"), std::string::npos) << Errors(h.f.log);
    auto* rings = FindObjectOfType<cylinderPuzzle_Jx>(true);
    ASSERT_NE(rings, nullptr);
    EXPECT_TRUE(rings->b_PuzzleSolved);
    EXPECT_EQ(rings->inGameCylinderPositionList, (std::vector<int>{1, 2, 1}));
    EXPECT_EQ(h.Obj("Sprite_PuzzleState")->GetComponent<SpriteRenderer>()->sprite->Name(), "PuzzleSolved");
    EXPECT_EQ(h.Obj("ClueBox")->GetComponent<Qv_Clue_Jx>()->clueList[1].b_Lock, !touch);
    EXPECT_EQ(StoredSettings::GetInt("Completion"), 1) << "a restored puzzle is not counted again";
}

INSTANTIATE_TEST_SUITE_P(InputModes, RingsInTheHouse, ::testing::Values(Mode::Desktop, Mode::Touch),
                         [](const auto& info) { return info.param == Mode::Desktop ? "Desktop" : "Touch"; });
