/*
 * Overrides how a piece is picked, how hover feedback fires and which puzzles the reset button
 * reaches, while the base class keeps the shared flow. The base calls the hover, reset and exit
 * hooks from its feedback and button methods, and ResetClicked leads on to returnPuzzleType.
 * Picking copies the current interaction type into puzzleMoveMode, which the base's
 * Qv_InitAfterAPuzzleSolved reads later.
 */
#include "puzzles/framework/qv_puzzle_move_type_gear_logic_jx.h"

#include "engine/core/reflect.h"
#include "puzzles/framework/detect_puzzle_click_jx.h"
#include "puzzles/framework/qv_drag_and_drop_parent_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/types/gears_puzzle_jx.h"
#include "puzzles/types/logics_puzzle_jx.h"

using engine::Log;
using engine::Transform;
using G = Qv_PuzzleMoveTypeGearLogic_Jx;

VREX_REFLECT(Qv_PuzzleMoveTypeGearLogic_Jx) {
    t.Base<Qv_PuzzleMoveType_Jx>();
}

Transform* G::returnObjectSelectedObject(const detectPuzzleClick_Jx& click, Qv_PuzzleDetector_Jx*,
                                         int myLayer, int validationButtonJoystick,
                                         engine::Camera* cameraUseForFocus) {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    puzzleMoveMode = NoFocusType();
    // In mode 2 a validation press returns the hand's object, or null when there is none, without
    // trying a click test. With no press the code reaches the main-camera test at the end, as it
    // does for -1, when no puzzle without focus is current.
    if (puzzleMoveMode == 2 && ValidationPress()) {
        Qv_DragAndDropParent_Jx* hand = manager ? manager->qV_DragAndDropParent.Get() : nullptr;
        return hand ? hand->SelectedObjectLogicOrGear.Get() : nullptr;
    }
    if (puzzleMoveMode == 1) return click.Dec_VRRaycastCheckClick(myLayer);
    if (puzzleMoveMode == 0)
        return click.Dec_F_detectPuzzleClick(myLayer, manager, validationButtonJoystick, cameraUseForFocus);
    return click.Dec_F_detectPuzzleClick(myLayer, manager, validationButtonJoystick,
                                         manager ? manager->returnMainCamera() : nullptr);
}

void G::StateButtonHovered(Qv_DragAndDropParent_Jx* hand, int type) {
    // Thirty hovered frames in mode 1 run the list once: later frames go to the base, which acts
    // on type 2 alone, until NoStateButtonHovered clears the flag.
    if (type == 1 && hand && !type1Once) {
        hand->callMethods.Call_A_Method(hand->methodsListCanGrabLogicOrGearModeRaycast);
        type1Once = true;
        return;
    }
    Qv_PuzzleMoveType_Jx::StateButtonHovered(hand, type);
}

void G::NoStateButtonHovered(Qv_DragAndDropParent_Jx* hand, int type) {
    Qv_PuzzleMoveType_Jx::NoStateButtonHovered(hand, type);
    type1Once = false;
}

void G::ResetClicked(engine::Component* c_puzzle, engine::GameObject* puzzle) {
    Log::Info("Reset");
    returnPuzzleType(c_puzzle, puzzle);
}

std::string G::ExitRefused(const std::string& button) const {
    return Qv_PuzzleMoveType_Jx::ExitRefused(button) + ": " + button;
}

void G::returnPuzzleType(engine::Component* newComponent, engine::GameObject* puzzle) {
    if (!newComponent || !puzzle) return;
    // Exact types only: a subclass of a puzzle type resets nothing.
    const engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    const engine::TypeInfo* type = registry.Of(*newComponent);
    // The component passed in picks the type, but the reset goes to the one found on the puzzle
    // object.
    if (type && type == registry.Of<GearsPuzzle_Jx>()) {
        if (auto* gears = puzzle->GetComponent<GearsPuzzle_Jx>()) gears->F_ResetPuzzle();
    } else if (type && type == registry.Of<LogicsPuzzle_Jx>()) {
        if (auto* logics = puzzle->GetComponent<LogicsPuzzle_Jx>()) logics->F_ResetPuzzle();
    }
}
