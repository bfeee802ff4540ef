// The pointer hand over the logic pieces of the sample house's puzzle room, in hand selection:
// it finds the piece and the slot it touches, feeds back through its lists, carries the piece it
// grabs and drops it onto the slot's pivot.
#include "puzzles/framework/qv_drag_and_drop_parent_jx.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/render/sprite_renderer.h"
#include "puzzles/framework/qv_drag_and_drop_jx.h"
#include "puzzles/framework/qv_puzzle_move_type_jx.h"
#include "puzzles/types/lever_puzzle_jx.h"
#include "puzzles/types/logics_puzzle_jx.h"
#include "puzzles/types/puzzle_types_test_support.h"

#include <glm/gtx/norm.hpp>

namespace {
// Builds the hand as scene data. Its two list entries point back at the hand itself through
// "@hand", so touching a piece turns it red and leaving turns it white. The other lists stay
// empty.
engine::Json HandObject() {
    auto entry = [](const char* method) {
        return engine::Json{
            {"obj", "@hand"}, {"scriptRef", "Qv_DragAndDropParent_Jx"}, {"methodInfoName", method}};
    };
    return {{"name", "Hand"},
            {"id", "hand"},
            {"components",
             {{{"type", "MeshRenderer"}, {"fields", {{"materials", {"PuzzleLight"}}}}},
              {{"type", "Qv_DragAndDropParent_Jx"},
               {"fields",
                {{"methodsListCanGrabLogicOrGear", {entry("Qv_CanGrabLogicOrGear")}},
                 {"methodsListLogicOrGearNoSelection", {entry("Qv_LogicOrGearNoSelection")}}}}}}}};
}

// A puzzle room with one pointer hand and the logic puzzle already active in hand selection. Tests
// that need the ray or another puzzle change the modes afterwards.
struct HandRoom : PuzzleRoomScene {
    Qv_DragAndDropParent_Jx* hand = nullptr;
    HandRoom() {
        engine::Json scene = {{"objects", {HandObject()}}};
        // Additive loading keeps the puzzle room that the base fixture has set up.
        f.rt->LoadSceneFromJson(scene, "Hand", "hand test", engine::LoadSceneMode::Additive);
        hand = engine::FindObjectOfType<Qv_DragAndDropParent_Jx>(true);
        // The manager needs both the component and its transform, because it stores them in
        // separate fields.
        Manager()->qV_DragAndDropParent = hand;
        Manager()->dragAndDropParent = &hand->transform();
        // The logic pieces in hand selection, without their focus camera.
        Puzzle("LogicsPuzzle")->GetComponent<Qv_::DragAndDrop_Jx>()->dragAndDropMode = 2;
        Detector("LogicsPuzzle")->b_FocusActivated = false;
        // Type 2 is what lets the hand's Update cast its sphere. Focus has to be off as well,
        // since the hand reads currentPuzzleWithNoFocus.
        Detector("LogicsPuzzle")->puzlleIntearctionType = 2;
        // The player looks away from every puzzle, so the validation key enters none of them.
        view->transform().SetEulerAngles({-90, 0, 0});
        f.Frames(2);
        Detector("LogicsPuzzle")->Qv_ActivatePuzzle(nullptr);
        f.Frames(2);
    }
    Qv_PuzzleDetector_Jx* Detector(const std::string& puzzle) {
        return Descendant(Puzzle(puzzle), "PuzzleDetector")->GetComponent<Qv_PuzzleDetector_Jx>();
    }
    // Runs one frame after the move because the selection is refreshed in Update; checking
    // straight after SetPosition would see the old one.
    void MoveHandTo(engine::GameObject* target) {
        hand->transform().SetPosition(target->transform().Position());
        f.Frames(1);
    }
    engine::Color Colour() { return hand->rend->GetMaterial()->GetColor(); }
};
} // namespace

// Follows one piece through touch, grab, carry, drop and leaving. The steps build on each other,
// so their order matters.
TEST(PointerHand, SelectsWhatItTouchesFeedsBackAndCarriesAPieceOntoAPivot) {
    HandRoom k;
    ASSERT_EQ(k.Manager()->currentPuzzleWithNoFocus.Get(), k.Detector("LogicsPuzzle"));
    engine::GameObject* piece = k.Part("LogicsPuzzle", "Pieces/Holder1/Piece1");
    engine::GameObject* slot = k.Part("LogicsPuzzle", "Slots/Slot1");
    k.MoveHandTo(piece);
    EXPECT_EQ(k.hand->SelectedObjectLogicOrGear.Get(), &piece->transform());
    EXPECT_EQ(k.Colour(), engine::Color(1, 0, 0, 1)) << "the can-grab list ran";
    // The key stays down until the release below, which keeps the piece in hand while it travels
    // to the slot.
    k.input->PressKey(engine::KeyCode::Mouse0);
    k.f.Frames(2);
    EXPECT_TRUE(k.hand->b_ObjSelected);
    EXPECT_EQ(piece->transform().Parent(), &k.hand->transform()) << "the piece rides on the hand";
    k.MoveHandTo(slot);
    // A second frame after the move, so that both the hand's selection and the slot's highlight
    // have caught up before the checks.
    k.f.Frames(1);
    EXPECT_EQ(k.hand->SelectedObjectAxis.Get(), &slot->transform());
    EXPECT_FLOAT_EQ(slot->GetComponent<engine::SpriteRenderer>()->color.a, 0.5f);
    k.input->ReleaseKey(engine::KeyCode::Mouse0);
    // Leaves room for the drop to finish, since it waits several physics steps before the piece
    // settles.
    k.f.Frames(8);
    EXPECT_FALSE(k.hand->b_ObjSelected);
    // The piece goes back under its own holder even though it now lies on the slot's pivot: a drop
    // changes its position and not its place in the hierarchy.
    EXPECT_EQ(piece->transform().Parent(), &k.Part("LogicsPuzzle", "Pieces/Holder1")->transform());
    // Compares squared distance, so 1e-8 allows the piece to be 0.0001 units off the pivot.
    EXPECT_LT(glm::length2(piece->transform().Position() -
                           k.Part("LogicsPuzzle", "Slots/Slot1/Pivot")->transform().Position()),
              1e-8f);
    // Far from the room, a sphere of radius 0.01 touches nothing, which empties both handles and
    // runs the no-selection list.
    k.hand->transform().SetPosition({50, 50, 50});
    k.f.Frames(1);
    EXPECT_FALSE(k.hand->SelectedObjectLogicOrGear);
    EXPECT_FALSE(k.hand->SelectedObjectAxis);
    EXPECT_EQ(k.Colour(), engine::Color(1, 1, 1, 1)) << "the no-selection list ran";
}

TEST(PointerHand, ItsRayIsSizedToWhatItPointsAt) {
    HandRoom k;
    engine::GameObject* ray = k.f.rt->CreateObject("Ray");
    // The hand is created without children, so this becomes its first child, the one
    // Qv_LineRaycast resizes.
    ray->transform().SetParent(&k.hand->transform(), false);
    engine::GameObject* piece = k.Part("LogicsPuzzle", "Pieces/Holder0/Piece0");
    // Places the hand 0.1 behind the piece and gives it the same rotation, so its forward axis
    // points at the piece's centre.
    k.hand->transform().SetPosition(piece->transform().Position() - piece->transform().Forward() * 0.1f);
    k.hand->transform().SetRotation(piece->transform().Rotation());
    k.f.Frames(1);
    k.hand->Qv_LineRaycast();
    engine::Vector3 scale = ray->transform().LocalScale();
    EXPECT_FLOAT_EQ(scale.x, 0.5f);
    // The piece's face lies 0.02 in front of its centre, so the hit is at 0.08 and the expected
    // length is 0.08 * 40 = 3.2.
    EXPECT_NEAR(scale.z, (0.1f - 0.02f) * 40, 0.05f)
        << "the hit distance; the puzzle's detector around the hand is not hit";
    k.hand->Qv_InitFakeRay();
    EXPECT_EQ(ray->transform().LocalScale(), engine::Vector3(0, 0, 0));
}

// The same carry and drop by ray. The picked piece is read from the drag component, because the
// hand's touch selection does not run in this mode.
TEST(PointerHand, ItsRayPicksAPieceThatThenRidesOnTheHandToTheSlotItPointsAt) {
    HandRoom k;
    auto* dd = k.Puzzle("LogicsPuzzle")->GetComponent<Qv_::DragAndDrop_Jx>();
    // Both settings move from 2 to 1 together: one switches the drag to the hand's ray, the other
    // stops the hand's sphere check.
    dd->dragAndDropMode = 1;
    k.Detector("LogicsPuzzle")->puzlleIntearctionType = 1;
    engine::GameObject* piece = k.Part("LogicsPuzzle", "Pieces/Holder0/Piece0");
    engine::GameObject* slot = k.Part("LogicsPuzzle", "Slots/Slot0");
    // The hand stays inside the puzzle's detector volume: any collider leaving that volume leads
    // out of a puzzle without focus, the carried piece included.
    auto pointAt = [&](engine::GameObject* target) {
        k.hand->transform().SetRotation(target->transform().Rotation());
        k.hand->transform().SetPosition(target->transform().Position() -
                                        target->transform().Forward() * 0.1f);
        k.f.Frames(1);
    };
    pointAt(piece);
    k.input->PressKey(engine::KeyCode::Mouse0);
    k.f.Frames(2);
    EXPECT_EQ(dd->currentSelectedSceneObject.Get(), piece);
    EXPECT_EQ(piece->transform().Parent(), &k.hand->transform());
    pointAt(slot);
    EXPECT_FLOAT_EQ(slot->GetComponent<engine::SpriteRenderer>()->color.a, 0.5f);
    k.input->ReleaseKey(engine::KeyCode::Mouse0);
    k.f.Frames(8);
    EXPECT_LT(glm::length2(piece->transform().Position() -
                           k.Part("LogicsPuzzle", "Slots/Slot0/Pivot")->transform().Position()),
              1e-8f);
    EXPECT_EQ(piece->transform().Parent(), &k.Part("LogicsPuzzle", "Pieces/Holder0")->transform());
    // Two slots are tracked. Piece0 on Slot0 fills the first entry and leaves the second false.
    EXPECT_EQ(k.Type<LogicsPuzzle_Jx>("LogicsPuzzle")->inGameAxis, (std::vector<bool>{true, false}));
}

// Shows that the hand's ray also works on a puzzle operated by clicks, with no piece to carry. The
// move component has its own mode, set to 1 beside the detector's type.
TEST(PointerHand, ItsRayClicksTheLeversOfAPuzzleWithoutFocus) {
    HandRoom k;
    Qv_PuzzleDetector_Jx* detector = k.Detector("LeverPuzzle");
    detector->b_FocusActivated = false;
    detector->puzlleIntearctionType = 1;
    k.Puzzle("LeverPuzzle")->GetComponent<Qv_PuzzleMoveType_Jx>()->puzzleMoveMode = 1;
    detector->Qv_ActivatePuzzle(nullptr);
    k.f.Frames(2);
    engine::GameObject* lever = k.Part("LeverPuzzle", "Levers/2/Lever");
    k.hand->transform().SetRotation(lever->transform().Rotation());
    k.hand->transform().SetPosition(lever->transform().Position() - lever->transform().Forward() * 0.1f);
    k.f.Frames(1);
    k.Tap(engine::KeyCode::Mouse0);
    // One tap moves the third lever, index 2, from position 0 to 1, and the other two stay at 0.
    EXPECT_EQ(k.Type<LeverPuzzle_Jx>("LeverPuzzle")->inGameLeverPositionList, (std::vector<int>{0, 0, 1}));
}
