// The gears and the logic pieces of the sample house, dragged with the mouse and a finger:
// grab, carry, the one highlighted slot, the drop onto a pivot, pieces sent home, the win test,
// the spin, and records that put back exactly the pieces they name.
#include "puzzles/types/gears_puzzle_jx.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/stored_settings.h"
#include "puzzles/framework/qv_check_tag_jx.h"
#include "puzzles/framework/qv_drag_and_drop_jx.h"
#include "puzzles/framework/qv_player_infos_jx.h"
#include "puzzles/types/logics_puzzle_jx.h"
#include "puzzles/types/puzzle_types_test_support.h"

#include <glm/gtx/norm.hpp>

using engine::KeyCode;
using engine::Vector3;

namespace {
// Compares world positions, because a piece and a pivot have different parents. The squared limit
// 1e-8 allows 0.0001 units.
bool At(engine::GameObject* piece, engine::GameObject* target) {
    return glm::length2(piece->transform().Position() - target->transform().Position()) < 1e-8f;
}
// Pieces stay children of their holders, so home is simply a local position of zero.
bool Home(engine::GameObject* piece) {
    return glm::length2(piece->transform().LocalPosition()) < 1e-8f;
}
// A slot's alpha shows whether it is highlighted: 0 is invisible.
float Alpha(PuzzleRoomScene& k, const std::string& puzzle, int slot) {
    return k.Part(puzzle, "Slots/Slot" + std::to_string(slot))
        ->GetComponent<engine::SpriteRenderer>()
        ->color.a;
}
} // namespace

// Goes through one mouse drag by hand, a few frames at a time, so that the states between grab and
// drop can be checked; the later tests use k.Drag for the whole gesture.
TEST(GearsPuzzle, AGearIsCarriedHighlightsOneSlotDropsOnItsPivotAndTheGearsSpin) {
    PuzzleRoomScene k;
    k.EnterPuzzle("GearsPuzzle");
    auto* gears = k.Type<GearsPuzzle_Jx>("GearsPuzzle");
    engine::GameObject* fixed = k.Part("GearsPuzzle", "Gears/Holder0/Piece0");
    engine::GameObject* gear = k.Part("GearsPuzzle", "Gears/Holder1/Piece1");
    engine::GameObject* pivot1 = k.Part("GearsPuzzle", "Slots/Slot1/Pivot");
    EXPECT_TRUE(At(fixed, k.Part("GearsPuzzle", "Slots/Slot0/Pivot"))) << "a fixed gear starts on its pivot";
    EXPECT_EQ(fixed->GetComponent<Qv_CheckTag_Jx>()->_Tag, "GearFixed");
    EXPECT_FALSE(gears->b_PuzzleSolved);

    // Grab and carry: the carried state, the hint shown, the piece heading for the pointer.
    Vector3 from = k.ScreenOf("GearsPuzzle", gear);
    Vector3 to = k.ScreenOf("GearsPuzzle", k.Part("GearsPuzzle", "Slots/Slot1"));
    // The pointer gets a frame over the gear before the button goes down, so the press finds it
    // already there.
    k.input->MovePointer({from.x, from.y});
    k.f.Frames(1);
    k.input->PressKey(KeyCode::Mouse0);
    k.f.Frames(1);
    auto* dd = k.Puzzle("GearsPuzzle")->GetComponent<Qv_::DragAndDrop_Jx>();
    EXPECT_EQ(dd->currentSelectedSceneObject.Get(), gear);
    EXPECT_TRUE(gear->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_FALSE(gear->GetComponent<engine::BoxCollider>()->isTrigger);
    EXPECT_TRUE(k.Part("GearsPuzzle", "Gears/Holder1/Piece1/Hint")->ActiveSelf())
        << "SetHintObjectStatus(true)";
    // Taken before the pointer jumps to the slot: the gear has to follow at its own speed, and one
    // frame of 0.02 s at 4 units a second allows 0.08 units.
    Vector3 before = gear->transform().Position();
    k.input->MovePointer({to.x, to.y});
    k.f.Frames(1);
    EXPECT_LE(glm::length(gear->transform().Position() - before), 4 * 0.02f + 1e-4f)
        << "at most 4 units a second";
    // Only the slot the gear is heading for lights up, at half alpha; the decoy's slot stays
    // clear.
    EXPECT_FLOAT_EQ(Alpha(k, "GearsPuzzle", 1), 0.5f);
    EXPECT_FLOAT_EQ(Alpha(k, "GearsPuzzle", 2), 0);
    k.f.Frames(3);
    // Let go over the slot: three physics steps, then the piece rests on the pivot.
    k.input->ReleaseKey(KeyCode::Mouse0);
    // One frame after the release the drop is still pending, which shows that the result is not
    // settled at once; the six frames below give it time to finish.
    k.f.Frames(1);
    EXPECT_FALSE(dd->b_DeselectProcessEnded) << "the drop waits for the overlaps";
    k.f.Frames(6);
    EXPECT_TRUE(dd->b_DeselectProcessEnded);
    EXPECT_TRUE(At(gear, pivot1));
    // From here on the physics state set by the grab has to be undone: kinematic off, trigger on,
    // hint hidden.
    EXPECT_FALSE(gear->GetComponent<engine::Rigidbody>()->isKinematic);
    EXPECT_TRUE(gear->GetComponent<engine::BoxCollider>()->isTrigger);
    EXPECT_FALSE(k.Part("GearsPuzzle", "Gears/Holder1/Piece1/Hint")->ActiveSelf())
        << "SetHintObjectStatus(false)";
    EXPECT_EQ(gear->transform().Parent(), &k.Part("GearsPuzzle", "Gears/Holder1")->transform())
        << "pieces stay children of their holder";

    EXPECT_TRUE(gears->b_PuzzleSolved) << "the decoy pivot needs nothing";
    EXPECT_EQ(engine::StoredSettings::GetInt("Puzzle6"), 1);
    EXPECT_FLOAT_EQ(Alpha(k, "GearsPuzzle", 1), 0) << "the slots go clear when solved";
    // Gears 0 and 1 sit on pivots 0 and 1, and the decoy pivot 2 is empty, hence -1 and F. The
    // puzzle counts as solved all the same.
    EXPECT_EQ(gears->ReturnSaveData(), "T_0_1_-1_T_T_F_");
    // The wait outlasts the 2 s spin, so the angle is final. The last step may run past the end by
    // up to one frame, 100 degrees a second times 0.02 s, or 2 degrees, which the tolerance of 3
    // covers.
    k.f.Seconds(2.2f);
    engine::Vector3 spun = pivot1->transform().LocalEulerAngles();
    EXPECT_NEAR(spun.z, 200, 3) << "about 200 degrees about its z axis in 2 s";
    EXPECT_NEAR(spun.x, 0, 1e-3f);
    EXPECT_EQ(k.Part("GearsPuzzle", "Slots/Slot2/Pivot")->transform().LocalEulerAngles(),
              engine::Vector3(0, 0, 0))
        << "a decoy does not spin";
}

TEST(GearsPuzzle, AGearOfAnotherAxisGoesHomeAndOneLetGoOverNothingToo) {
    PuzzleRoomScene k;
    k.EnterPuzzle("GearsPuzzle");
    auto* gears = k.Type<GearsPuzzle_Jx>("GearsPuzzle");
    engine::GameObject* gear1 = k.Part("GearsPuzzle", "Gears/Holder1/Piece1");
    engine::GameObject* gear2 = k.Part("GearsPuzzle", "Gears/Holder2/Piece2");
    k.Drag("GearsPuzzle", "Gears/Holder1/Piece1", "Slots/Slot2");
    EXPECT_TRUE(Home(gear1)) << "pivot 2 takes axis 1";
    // The buttons lie away from the slots, so this is a release over nothing.
    k.Drag("GearsPuzzle", "Gears/Holder2/Piece2", "StateButtons");
    EXPECT_TRUE(Home(gear2)) << "let go over no slot";
    k.Drag("GearsPuzzle", "Gears/Holder2/Piece2", "Slots/Slot2");
    EXPECT_TRUE(At(gear2, k.Part("GearsPuzzle", "Slots/Slot2/Pivot")));
    // The decoy pivot 2 still records the gear put on it, and its flag turns T because the gear's
    // types fit. Pivot 1 is empty, so the puzzle stays unsolved.
    EXPECT_EQ(gears->ReturnSaveData(), "F_0_-1_2_T_F_T_");
    k.Click("GearsPuzzle", "StateButtons/btnPuzzleReset");
    EXPECT_TRUE(Home(gear2));
    EXPECT_FALSE(gears->b_PuzzleSolved);
}

TEST(GearsPuzzle, ARecordPutsBackThePiecesItNamesAndBadOnesGiveTheStart) {
    PuzzleRoomScene k;
    k.f.Frames(3);
    auto* gears = k.Type<GearsPuzzle_Jx>("GearsPuzzle");
    auto piece = [&](int j) {
        return k.Part("GearsPuzzle", "Gears/Holder" + std::to_string(j) + "/Piece" + std::to_string(j));
    };
    auto pivot = [&](int i) { return k.Part("GearsPuzzle", "Slots/Slot" + std::to_string(i) + "/Pivot"); };
    // Gears 2 and 0 are swapped against their own pivots, so placing a gear by its own index
    // instead of the recorded one would fail here.
    gears->saveSystemInitSceneObject("F_2_-1_0_T_F_F_");
    EXPECT_TRUE(At(piece(2), pivot(0))) << "the record names gear 2 on pivot 0";
    EXPECT_TRUE(At(piece(0), pivot(2)));
    EXPECT_TRUE(Home(piece(1)));
    // The flags come back just as they were read; loading does not work them out again from the
    // gears' places.
    EXPECT_EQ(gears->ReturnSaveData(), "F_2_-1_0_T_F_F_");
    // Each record fails in its own way: gear 5 does not exist, gear 1 is named twice, there are
    // fewer than the 7 parts needed, and the positions are not numbers.
    for (const char* bad : {"F_5_-1_0_T_F_F_", "F_1_1_-1_T_T_F_", "F_0_", "F_a_b_c_T_T_T_"}) {
        gears->saveSystemInitSceneObject(bad);
        // The start arrangement names no gear in the positions, yet gear 0 is fixed on pivot 0,
        // and that gives the first flag its T.
        EXPECT_EQ(gears->ReturnSaveData(), "F_-1_-1_-1_T_F_F_") << bad;
        EXPECT_TRUE(At(piece(0), pivot(0))) << bad;
        EXPECT_TRUE(Home(piece(2))) << bad;
    }
    engine::Quaternion still = pivot(1)->transform().LocalRotation();
    gears->saveSystemInitSceneObject("T_0_1_-1_T_T_F_");
    EXPECT_TRUE(gears->b_PuzzleSolved);
    EXPECT_TRUE(At(piece(1), pivot(1)));
    // A running spin would have turned the pivot by about 100 degrees in this second.
    k.f.Seconds(1);
    EXPECT_EQ(pivot(1)->transform().LocalRotation(), still) << "a restored solve does not spin";
}

TEST(LogicsPuzzle, PiecesSatisfyTheirPivotsAndADropSendsHomeThePieceAlreadyThere) {
    PuzzleRoomScene k;
    k.EnterPuzzle("LogicsPuzzle");
    auto* logics = k.Type<LogicsPuzzle_Jx>("LogicsPuzzle");
    engine::GameObject* piece0 = k.Part("LogicsPuzzle", "Pieces/Holder0/Piece0");
    k.Drag("LogicsPuzzle", "Pieces/Holder0/Piece0", "Slots/Slot1");
    EXPECT_TRUE(At(piece0, k.Part("LogicsPuzzle", "Slots/Slot1/Pivot")))
        << "the right axis stays, though the wrong type";
    // Staying on a pivot and satisfying it are separate: the axis alone lets piece 0 stay, but the
    // flag also needs the type.
    EXPECT_EQ(logics->inGameAxis, (std::vector<bool>{false, false}));
    // Pivot 1 is taken by piece 0 at this point, so the drop has to clear it first.
    k.Drag("LogicsPuzzle", "Pieces/Holder1/Piece1", "Slots/Slot1");
    EXPECT_TRUE(Home(piece0)) << "the piece that was on the pivot goes home";
    EXPECT_EQ(logics->ReturnSaveData(), "F_-1_1_F_T_");
    // Both pivots now hold a fitting piece, and this last drop is the one that solves the puzzle.
    k.Drag("LogicsPuzzle", "Pieces/Holder0/Piece0", "Slots/Slot0");
    EXPECT_TRUE(logics->b_PuzzleSolved);
    EXPECT_EQ(engine::StoredSettings::GetInt("Puzzle7"), 1);
    EXPECT_EQ(logics->ReturnSaveData(), "T_0_1_F_T_");
}

TEST(LogicsPuzzle, PiecesAreDraggedWithAFinger) {
    PuzzleRoomScene k;
    k.f.Frames(2);
    // With desktop inputs off, the puzzle is entered through its on-screen button and not with
    // EnterPuzzle.
    k.Manager()->b_DesktopInputs = false;
    k.Face("LogicsPuzzle");
    k.f.Frames(2);
    k.Obj("Canvas_UIPuzzle")->GetComponent<Qv_PlayerInfos_Jx>()->Qv_BtnActivatePuzzle();
    k.f.Frames(3);
    // Stops the test here if the puzzle was not entered, since the drags below would then prove
    // nothing.
    ASSERT_TRUE(
        k.Puzzle("LogicsPuzzle")->GetComponent<conditionsToAccessThePuzzle_Jx>()->b_PuzzleIsActivated);
    auto* logics = k.Type<LogicsPuzzle_Jx>("LogicsPuzzle");
    k.TouchDrag("LogicsPuzzle", "Pieces/Holder1/Piece1", "Slots/Slot1");
    EXPECT_TRUE(
        At(k.Part("LogicsPuzzle", "Pieces/Holder1/Piece1"), k.Part("LogicsPuzzle", "Slots/Slot1/Pivot")));
    k.TouchDrag("LogicsPuzzle", "Pieces/Holder0/Piece0", "Slots/Slot0");
    EXPECT_TRUE(logics->b_PuzzleSolved);
}

TEST(LogicsPuzzle, ARecordRestoresEachPieceOnItsPivotWithTheFlags) {
    PuzzleRoomScene k;
    k.f.Frames(3);
    auto* logics = k.Type<LogicsPuzzle_Jx>("LogicsPuzzle");
    // With two pivots the record is a solved flag, two positions and two flags: piece 2 on pivot
    // 0, piece 0 on pivot 1. Nothing names piece 1, so it goes home.
    logics->saveSystemInitSceneObject("F_2_0_F_T_");
    EXPECT_TRUE(
        At(k.Part("LogicsPuzzle", "Pieces/Holder2/Piece2"), k.Part("LogicsPuzzle", "Slots/Slot0/Pivot")));
    EXPECT_TRUE(
        At(k.Part("LogicsPuzzle", "Pieces/Holder0/Piece0"), k.Part("LogicsPuzzle", "Slots/Slot1/Pivot")));
    EXPECT_TRUE(Home(k.Part("LogicsPuzzle", "Pieces/Holder1/Piece1")));
    EXPECT_EQ(logics->ReturnSaveData(), "F_2_0_F_T_");
    logics->saveSystemInitSceneObject("F_7_0_T_T_");
    EXPECT_EQ(logics->ReturnSaveData(), "F_-1_-1_F_T_") << "no piece 7: the start";
    // The solved state comes from the leading T alone; the F of the second pivot does not undo it.
    logics->saveSystemInitSceneObject("T_0_1_T_F_");
    EXPECT_TRUE(logics->b_PuzzleSolved);
    EXPECT_EQ(logics->ReturnSaveData(), "T_0_1_T_F_");
}

TEST(GearsPuzzle, WithAGamepadAFirstPressGrabsAndASecondDrops) {
    PuzzleRoomScene k;
    k.EnterPuzzle("GearsPuzzle");
    k.Manager()->b_Joystick = true;
    auto* dd = k.Puzzle("GearsPuzzle")->GetComponent<Qv_::DragAndDrop_Jx>();
    // The gamepad's pointer, at a screen point: without one the drag-and-drop falls back to touch.
    engine::GameObject* pointer = k.f.rt->CreateObject("GamepadPointer");
    dd->ReticuleJoystick = &pointer->transform();
    engine::GameObject* gear = k.Part("GearsPuzzle", "Gears/Holder1/Piece1");
    Vector3 from = k.ScreenOf("GearsPuzzle", gear);
    Vector3 to = k.ScreenOf("GearsPuzzle", k.Part("GearsPuzzle", "Slots/Slot1"));
    const KeyCode button = k.Manager()->validationButtonJoystick;
    // The pointer's transform holds a screen point, not a place in the world, so it takes the
    // values from ScreenOf directly.
    pointer->transform().SetPosition({from.x, from.y, 0});
    k.f.Frames(1);
    // A tap is a press and a release. With the mouse the release would drop the gear; here it must
    // stay held.
    k.Tap(button);
    EXPECT_EQ(dd->currentSelectedSceneObject.Get(), gear) << "held after the button is let go";
    EXPECT_FALSE(k.Part("GearsPuzzle", "Gears/Holder1/Piece1/Hint")->ActiveSelf())
        << "the gamepad shows no hint";
    pointer->transform().SetPosition({to.x, to.y, 0});
    // The gear travels to the slot during these frames, with no button down.
    k.f.Frames(3);
    k.Tap(button);
    // The drop settles over several frames, as it does with the mouse.
    k.f.Frames(6);
    EXPECT_TRUE(At(gear, k.Part("GearsPuzzle", "Slots/Slot1/Pivot")));
    EXPECT_TRUE(k.Type<GearsPuzzle_Jx>("GearsPuzzle")->b_PuzzleSolved);
}
