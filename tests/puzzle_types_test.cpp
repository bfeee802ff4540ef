// The puzzle room of the sample house, played from the play scene with the mouse and, for the
// logic pieces, with a finger: each puzzle is found, entered, played and solved as a player sees
// it, its solved sequence saves the room's records and leads out, and after a restart every
// solved puzzle is still solved.
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "framework/constants.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "puzzles/framework/qv_drag_and_drop_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"
#include "puzzles/framework/qv_puzzle_raycast_jx.h"
#include "puzzles/types/digicode_puzzle_jx.h"
#include "puzzles/types/gears_puzzle_jx.h"
#include "puzzles/types/lever_puzzle_jx.h"
#include "puzzles/types/logics_puzzle_jx.h"
#include "puzzles/types/pipes_puzzle_jx.h"
#include "puzzles/types/qv_pad_lock_jx.h"
#include "puzzles/types/sliding_puzzle_jx.h"
#include "tests/puzzle_view.h"
#include "tests/scenario_run.h"

#include <glm/gtx/norm.hpp>
#include <gtest/gtest.h>

using namespace engine;
using engine::testing::SceneFixture;

namespace {

// Two tests play the room against the clock. A script holds the timed input, and a test advances
// frames to fixed moments between the script's events and checks the state there. Room loads
// script and scene, makes a view and places it before each puzzle by hand, because the scripts
// work the puzzles but the tests do the walking. Moments and puzzles must follow the script's
// order, since the clock only moves forward and the saved record gathers the results. After a
// restart nothing is played, so what the checks then find comes from storage.
enum class Mode { Desktop, Touch };

struct Room : ScenarioRun {
    Mode mode;
    GameObject* view = nullptr;
    // The flag is static and outlives a runtime, so it is cleared here before the first load and
    // again by the tests after each restart.
    explicit Room(Mode m) : mode(m) { Constants::isPlayerInSafeZone = false; }

    // A fatal assertion inside a helper leaves only that helper, so the failure state is tested
    // after each step. The view comes after the scene because it hangs the scene's puzzle ray on
    // itself and registers with the scene's manager.
    void Load(const std::string& script) {
        AddInput(script, "script");
        if (::testing::Test::HasFatalFailure()) return;
        LoadScene("GAMEPLAY");
        if (::testing::Test::HasFatalFailure()) return;
        view = MakePuzzleView(*f.rt);
        if (mode == Mode::Touch) Manager()->b_DesktopInputs = false;
    }
    Qv_GlobalPuzzleManager_Jx* Manager() { return Qv_GlobalPuzzleManager_Jx::instance.Get(); }
    GameObject* Obj(const std::string& name) { return f.rt->Find(name, true); }
    // Puzzles share child names such as "PuzzleCamera" and "Slots/Slot1", so a part is found by
    // its full path. The lookup has to reach inactive objects too, as Focused reads the state of a
    // camera that is switched off.
    GameObject* Part(const std::string& puzzle, const std::string& path) {
        return f.rt->Find("PuzzleTypesRoom/" + puzzle + "/" + path, true);
    }
    // The found object is used without a null check, so the puzzle's name must exist under
    // PuzzleTypesRoom.
    template <typename T> T* Type(const std::string& puzzle) {
        return f.rt->Find("PuzzleTypesRoom/" + puzzle, true)->GetComponent<T>();
    }
    conditionsToAccessThePuzzle_Jx* Access(const std::string& puzzle) {
        return Type<conditionsToAccessThePuzzle_Jx>(puzzle);
    }
    bool Focused(const std::string& puzzle) { return Part(puzzle, "PuzzleCamera")->ActiveSelf(); }
    // The player walks up to the puzzle: the view looks away for a moment, then at the puzzle.
    void Face(const std::string& puzzle) {
        // Pitching the view by 90 degrees and running one frame lets the game see the view off the
        // puzzle before it is moved to the next one.
        view->transform().SetEulerAngles({-90, 0, 0});
        f.Frames(1);
        Transform& p = f.rt->Find("PuzzleTypesRoom/" + puzzle, true)->transform();
        // The offset is turned by the puzzle's own rotation, so it works for a puzzle on any wall.
        // An unrotated puzzle at the origin puts the view at (0, 0.1, -1.5), and the shared
        // rotation then makes it look along the puzzle's forward axis. No frame runs after this,
        // so the new place takes effect with the next TimeTo.
        view->transform().SetPosition(p.Position() + p.Rotation() * Vector3(0, 0.1f, -1.5f));
        view->transform().SetRotation(p.Rotation());
    }
    // Projects through the puzzle's own camera, not the player's view, because the script's clicks
    // land while that camera is showing.
    Vector3 OnScreen(const std::string& puzzle, const std::string& part) {
        return Part(puzzle, "PuzzleCamera")
            ->GetComponent<Camera>()
            ->WorldToScreenPoint(Part(puzzle, part)->transform().Position());
    }
    // Stops at the first frame that reaches the time; a time already past runs no frames. The
    // small margin absorbs rounding in the summed frame times: at 0.69995 a wait for 0.7 ends,
    // where a plain comparison would run one frame more.
    void TimeTo(float seconds) {
        while (f.rt->unscaledTime + 1e-4 < seconds)
            f.Frames(1);
    }
};

// Compares world positions, so the two may have different parents. The limit is on the squared
// distance: 1e-8 means closer than 0.0001 units.
bool At(GameObject* piece, GameObject* target) {
    return glm::length2(piece->transform().Position() - target->transform().Position()) < 1e-8f;
}

// An unreadable file gives an empty script, so nothing is pressed and the later checks fail.
std::string Script(Mode mode) {
    auto text = Files::ReadAllText(
        engine::testing::SourcePath(mode == Mode::Desktop ? "data/demo/input/puzzle_types.txt"
                                                          : "data/demo/input/puzzle_types_touch.txt"));
    return text ? text.Value() : std::string();
}

std::string RecordFile() {
    auto file = Files::ReadAllText(Files::Join(Application::PersistentDataPath(), "0_PuzzleTypes_1.dat"));
    return file ? file.Value() : std::string();
}

} // namespace

TEST(PuzzleRoomInTheHouse, EveryPuzzleIsSolvedWithTheMouseAndStillSolvedAfterARestart) {
    Room h(Mode::Desktop);
    h.Load(Script(Mode::Desktop));
    h.TimeTo(0.1f);
    // The script's clicks are fixed screen positions, so a moved camera or part shows up here,
    // within two pixels, before it shows as a puzzle that will not solve.
    EXPECT_NEAR(h.OnScreen("LeverPuzzle", "Levers/0/Lever").x, 679, 2)
        << "the script clicks where the camera shows";
    EXPECT_NEAR(h.OnScreen("GearsPuzzle", "Slots/Slot1").y, 650, 2);
    h.Face("LeverPuzzle");

    // Levers are moved between positions until they match the solution.
    auto* levers = h.Type<LeverPuzzle_Jx>("LeverPuzzle");
    h.TimeTo(0.7f);
    EXPECT_TRUE(h.Focused("LeverPuzzle"));
    EXPECT_TRUE(h.Access("LeverPuzzle")->b_PuzzleIsActivated);
    h.TimeTo(0.9f);
    EXPECT_EQ(levers->inGameLeverPositionList, (std::vector<int>{1, 1, 0}))
        << "the first lever moves the second";
    EXPECT_EQ(levers->lightList[0]->GetMaterial()->GetColor("_EmissionColor"), Color(1, 1, 1, 1));
    h.TimeTo(1.3f);
    EXPECT_TRUE(levers->b_PuzzleSolved);
    EXPECT_EQ(StoredSettings::GetInt("Puzzle2"), 1) << "the light reports the completion to the house";
    EXPECT_EQ(h.Part("LeverPuzzle", "Sprite_PuzzleState")->GetComponent<SpriteRenderer>()->sprite->Name(),
              "PuzzleSolved");
    h.TimeTo(2.2f);
    EXPECT_FALSE(h.Focused("LeverPuzzle")) << "the solved sequence leads out";
    // MakePuzzleView registered this camera as the manager's main one, so entering turned it off
    // and leaving has to turn it on again.
    EXPECT_TRUE(h.view->GetComponent<Camera>()->Enabled());

    // Codes are typed on the puzzle keypad and padlocks open.
    h.TimeTo(2.7f);
    h.Face("KeypadPuzzle");
    auto* code = h.Obj("Code")->GetComponent<Text>();
    h.TimeTo(3.6f);
    // Reading the code halfway catches a press that was lost or counted twice.
    EXPECT_EQ(code->GetText(), "24");
    h.TimeTo(4.0f);
    EXPECT_EQ(code->GetText(), "2413");
    EXPECT_TRUE(h.Type<DigicodePuzzle_Jx>("KeypadPuzzle")->b_PuzzleSolved);
    h.TimeTo(4.5f);
    auto* padlock = h.Obj("Shackle")->GetComponent<Qv_PadLock_Jx>();
    EXPECT_TRUE(padlock->b_Unlock);
    EXPECT_FLOAT_EQ(padlock->transform().LocalPosition().y, 0.1f) << "the shackle is up";

    // Pipe tiles are turned until water can flow from start to end.
    h.TimeTo(5.2f);
    h.Face("PipesPuzzle");
    auto* pipes = h.Type<PipesPuzzle_Jx>("PipesPuzzle");
    h.TimeTo(6.3f);
    // The return value is checked beside the solved flag: both are false before the last turn and
    // both true after it.
    EXPECT_FALSE(pipes->createPuzzleArray());
    EXPECT_FALSE(pipes->b_PuzzleSolved);
    h.TimeTo(6.5f);
    EXPECT_TRUE(pipes->createPuzzleArray());
    EXPECT_TRUE(pipes->b_PuzzleSolved);
    EXPECT_EQ(StoredSettings::GetInt("Puzzle4"), 1);

    // Tiles slide into the empty slot until they are in order.
    h.TimeTo(7.7f);
    h.Face("SlidingPuzzle");
    auto* sliding = h.Type<SlidingPuzzle_Jx>("SlidingPuzzle");
    h.TimeTo(8.4f);
    // -1 is the empty slot. One slide is left: tile 7 moves from index 8 to index 7, which leaves
    // the empty slot last, as the saved record shows.
    EXPECT_EQ(sliding->positionList, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, -1, 7}));
    h.TimeTo(8.6f);
    EXPECT_TRUE(sliding->b_PuzzleSolved);
    EXPECT_NEAR(h.Part("SlidingPuzzle", "Board/Tile7")->transform().LocalPosition().x, 0.25f, 1e-4f);

    // Puzzle pieces are dragged and dropped onto pivots; the drag-and-drop puzzle's move type
    // picks them; gears placed until every pivot is satisfied then spin.
    h.TimeTo(10.2f);
    h.Face("GearsPuzzle");
    auto* gears = h.Type<GearsPuzzle_Jx>("GearsPuzzle");
    auto* dd = h.f.rt->Find("PuzzleTypesRoom/GearsPuzzle", true)->GetComponent<Qv_::DragAndDrop_Jx>();
    GameObject* gear = h.Part("GearsPuzzle", "Gears/Holder1/Piece1");
    h.TimeTo(11.2f);
    // These four checks hold only between pick-up and drop, so they must run before the script
    // lets go of the gear.
    EXPECT_EQ(dd->currentSelectedSceneObject.Get(), gear) << "held";
    // A kinematic body is not pulled by gravity or pushed by contacts, so the gear stays with the
    // pointer.
    EXPECT_TRUE(gear->GetComponent<Rigidbody>()->isKinematic) << "carried";
    EXPECT_FLOAT_EQ(h.Part("GearsPuzzle", "Slots/Slot1")->GetComponent<SpriteRenderer>()->color.a, 0.5f);
    EXPECT_TRUE(h.Part("GearsPuzzle", "Gears/Holder1/Piece1/Hint")->ActiveSelf());
    h.TimeTo(11.5f);
    EXPECT_TRUE(At(gear, h.Part("GearsPuzzle", "Slots/Slot1/Pivot")));
    EXPECT_TRUE(gear->GetComponent<BoxCollider>()->isTrigger) << "resting";
    EXPECT_TRUE(gears->b_PuzzleSolved);
    h.TimeTo(13.4f);
    // 200 degrees in two seconds is 100 a second, so the tolerance of 3 allows about 0.03 seconds
    // of timing error.
    EXPECT_NEAR(h.Part("GearsPuzzle", "Slots/Slot1/Pivot")->transform().LocalEulerAngles().z, 200, 3)
        << "the gears spun for two seconds";

    // Logic pieces are placed on pivots until every pivot is satisfied; the reset button works.
    h.TimeTo(13.2f);
    h.Face("LogicsPuzzle");
    auto* logics = h.Type<LogicsPuzzle_Jx>("LogicsPuzzle");
    GameObject* piece0 = h.Part("LogicsPuzzle", "Pieces/Holder0/Piece0");
    h.TimeTo(14.45f);
    EXPECT_TRUE(At(piece0, h.Part("LogicsPuzzle", "Slots/Slot1/Pivot"))) << "the right axis stays";
    // Staying on a pivot and satisfying it are separate rules: piece 0 rests on slot 1 here
    // without counting, and is solved on slot 0 later.
    EXPECT_FALSE(logics->inGameAxis[1]) << "but the wrong type does not satisfy";
    h.TimeTo(14.7f);
    // Home is the piece's holder, so the local position is compared with zero.
    EXPECT_LT(glm::length2(piece0->transform().LocalPosition()), 1e-8f) << "the reset button sent it home";
    EXPECT_TRUE(h.f.log.Contains("Reset"));
    h.TimeTo(16.2f);
    EXPECT_TRUE(logics->b_PuzzleSolved);
    EXPECT_EQ(StoredSettings::GetInt("Puzzle7"), 1);
    h.TimeTo(17.0f);
    EXPECT_FALSE(h.Focused("LogicsPuzzle"));

    // Saved: the room's record holds every puzzle solved.
    EXPECT_EQ(RecordFile(),
              R"({"data":"T_1_F_2_T_1_F_:T_2413_:T_T_:T_1_1_2_1_0_2_3_1_0_:T_0_1_2_3_4_5_6_7_-1_:)"
              R"(T_0_1_-1_T_T_F_:T_0_1_F_T_:"})");

    // Restarted: every puzzle comes back solved, its pieces where they were, the padlock open.
    h.f.Restart();
    Constants::isPlayerInSafeZone = false;
    // Pointers taken before the restart belong to the earlier run, so everything below is looked
    // up again by name.
    ASSERT_NE(h.f.rt->LoadSceneNow("GAMEPLAY"), nullptr);
    h.f.Frames(5);
    EXPECT_TRUE(h.Type<LeverPuzzle_Jx>("LeverPuzzle")->b_PuzzleSolved);
    EXPECT_EQ(h.Type<LeverPuzzle_Jx>("LeverPuzzle")->inGameLeverPositionList, (std::vector<int>{1, 2, 1}));
    EXPECT_TRUE(h.Type<DigicodePuzzle_Jx>("KeypadPuzzle")->b_PuzzleSolved);
    EXPECT_EQ(h.Obj("Code")->GetComponent<Text>()->GetText(), "2413");
    EXPECT_TRUE(h.Obj("Shackle")->GetComponent<Qv_PadLock_Jx>()->b_Unlock);
    EXPECT_TRUE(h.Type<PipesPuzzle_Jx>("PipesPuzzle")->b_PuzzleSolved);
    // The solved flag alone could come back without the tiles, so the flow is worked out again
    // from their restored turns.
    EXPECT_TRUE(h.Type<PipesPuzzle_Jx>("PipesPuzzle")->createPuzzleArray());
    EXPECT_TRUE(h.Type<SlidingPuzzle_Jx>("SlidingPuzzle")->b_PuzzleSolved);
    EXPECT_TRUE(h.Type<GearsPuzzle_Jx>("GearsPuzzle")->b_PuzzleSolved);
    EXPECT_TRUE(
        At(h.Part("GearsPuzzle", "Gears/Holder1/Piece1"), h.Part("GearsPuzzle", "Slots/Slot1/Pivot")));
    EXPECT_TRUE(h.Type<LogicsPuzzle_Jx>("LogicsPuzzle")->b_PuzzleSolved);
    EXPECT_TRUE(
        At(h.Part("LogicsPuzzle", "Pieces/Holder0/Piece0"), h.Part("LogicsPuzzle", "Slots/Slot0/Pivot")));
    EXPECT_EQ(h.Part("LogicsPuzzle", "Sprite_PuzzleState")->GetComponent<SpriteRenderer>()->sprite->Name(),
              "PuzzleSolved");
}

// Touch mode picks the other script and switches off the manager's desktop inputs. Only the logic
// puzzle is played, which also shows that puzzles are saved independently.
TEST(PuzzleRoomInTheHouse, TheLogicPiecesAreDraggedWithAFingerAndStaySolved) {
    Room h(Mode::Touch);
    h.Load(Script(Mode::Touch));
    h.TimeTo(0.1f);
    h.Face("LogicsPuzzle");
    h.TimeTo(0.4f);
    // The button has to be up by now, since the puzzle is entered before the next check at 0.7.
    EXPECT_TRUE(h.Obj("btn_PuzzleMobile")->ActiveSelf()) << "the enter button is up on a phone";
    h.TimeTo(0.7f);
    EXPECT_TRUE(h.Focused("LogicsPuzzle"));
    auto* logics = h.Type<LogicsPuzzle_Jx>("LogicsPuzzle");
    h.TimeTo(1.3f);
    EXPECT_TRUE(
        At(h.Part("LogicsPuzzle", "Pieces/Holder0/Piece0"), h.Part("LogicsPuzzle", "Slots/Slot0/Pivot")));
    // One piece in its place is not enough; the puzzle is solved only later in the script.
    EXPECT_FALSE(logics->b_PuzzleSolved);
    h.TimeTo(2.0f);
    EXPECT_TRUE(logics->b_PuzzleSolved);
    h.TimeTo(2.6f);
    EXPECT_FALSE(h.Focused("LogicsPuzzle"));
    // The other puzzles are unsolved in this run, so only the logic puzzle's part is searched for,
    // with its colons to match it whole.
    EXPECT_NE(RecordFile().find(":T_0_1_F_T_:"), std::string::npos) << RecordFile();

    h.f.Restart();
    Constants::isPlayerInSafeZone = false;
    ASSERT_NE(h.f.rt->LoadSceneNow("GAMEPLAY"), nullptr);
    h.f.Frames(5);
    EXPECT_TRUE(h.Type<LogicsPuzzle_Jx>("LogicsPuzzle")->b_PuzzleSolved);
    // A puzzle that was not played must stay unsolved, so the restored state is not simply solved
    // for the whole room.
    EXPECT_FALSE(h.Type<GearsPuzzle_Jx>("GearsPuzzle")->b_PuzzleSolved);
}
