#include "puzzles/framework/qv_puzzle_move_type_gear_logic_jx.h"

#include "engine/core/reflect.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "puzzles/framework/detect_puzzle_click_jx.h"
#include "puzzles/framework/joystick_reticule_jx.h"
#include "puzzles/framework/qv_drag_and_drop_parent_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"
#include "puzzles/framework/qv_reticule_jx.h"
#include "puzzles/types/gears_puzzle_jx.h"
#include "puzzles/types/logics_puzzle_jx.h"

using engine::Log;
using engine::Transform;
using G = Qv_PuzzleMoveTypeGearLogic_Jx;

VREX_REFLECT(Qv_PuzzleMoveTypeGearLogic_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("puzzleMoveMode", &G::puzzleMoveMode);
    t.Field("type1Once", &G::type1Once);
    t.Field("b_OnlyOneTimeNoSelection", &G::b_OnlyOneTimeNoSelection);
    t.Field("b_OnlyOneTimeSelected", &G::b_OnlyOneTimeSelected);
    t.Method("Qv_InitAfterAPuzzleSolved", &G::Qv_InitAfterAPuzzleSolved);
    t.Method("Qv_FakeHandState", &G::Qv_FakeHandState);
    t.Method("reticuleState", &G::reticuleState);
}

namespace {
Qv_GlobalPuzzleManager_Jx* Manager() {
    return Qv_GlobalPuzzleManager_Jx::instance.Get();
}
engine::Camera* MainCamera() {
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    return m ? m->returnMainCamera() : nullptr;
}
Qv_DragAndDropParent_Jx* Hand() {
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    return m ? m->qV_DragAndDropParent.Get() : nullptr;
}
} // namespace

bool G::ValidationPress() {
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    if (!m || m->b_Pause || !m->b_DesktopInputs) return false;
    engine::KeyCode key = m->b_Joystick ? m->validationButtonJoystick : m->validationButtonKeyboard;
    return engine::Input::GetKeyDown(key) || m->ValidationHookDown();
}

int G::NoFocusType() const {
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    Qv_PuzzleDetector_Jx* p = m ? m->currentPuzzleWithNoFocus.Get() : nullptr;
    return p ? p->puzlleIntearctionType : -1;
}

Transform* G::returnObjectSelectedObject(const detectPuzzleClick_Jx& click, Qv_PuzzleDetector_Jx*,
                                         int myLayer, int validationButtonJoystick,
                                         engine::Camera* cameraUseForFocus) {
    Qv_GlobalPuzzleManager_Jx* manager = Manager();
    puzzleMoveMode = NoFocusType();
    if (puzzleMoveMode == 2 && ValidationPress()) {
        Qv_DragAndDropParent_Jx* hand = Hand();
        return hand ? hand->SelectedObjectLogicOrGear.Get() : nullptr;
    }
    if (puzzleMoveMode == 1) return click.Dec_VRRaycastCheckClick(myLayer);
    if (puzzleMoveMode == 0)
        return click.Dec_F_detectPuzzleClick(myLayer, manager, validationButtonJoystick, cameraUseForFocus);
    return click.Dec_F_detectPuzzleClick(myLayer, manager, validationButtonJoystick, MainCamera());
}

void G::feedbackPuzzleState(const detectPuzzleClick_Jx& click, Qv_PuzzleDetector_Jx* detector, int myLayer,
                            engine::Camera* cameraUseForFocus, bool b_PuzzleSolved) {
    Qv_GlobalPuzzleManager_Jx* manager = Manager();
    if (!manager || !detector) return;
    Transform* hovered = nullptr;
    const int type = NoFocusType();
    Qv_DragAndDropParent_Jx* hand = Hand();
    if (detector->b_FocusActivated) {
        hovered = click.DetectPuzzleStateObject(myLayer, manager, 0, cameraUseForFocus);
        Qv_PuzzleDetector_Jx* current = manager->currentPuzzle.Get();
        if (manager->FindJoystickReticule() && current && current->puzlleIntearctionType == 0)
            Qv_FakeHandState(hovered && manager->b_DesktopInputs ? 0 : 2);
    } else if (type == 1) {
        hovered = b_PuzzleSolved ? nullptr : click.DetectPuzzleStateObjectsRaycast(myLayer, true);
    } else if (type == 2) {
        hovered = b_PuzzleSolved || !hand ? nullptr : hand->SelectedObjectPuzzleState.Get();
    } else {
        hovered = b_PuzzleSolved ? nullptr : click.DetectPuzzleStateObject(myLayer, manager, 0, MainCamera());
        reticuleState(hovered && manager->b_DesktopInputs ? 0 : 2);
    }
    if (IsOwnStateButton(hovered)) {
        if (type == 1 && hand && !type1Once) {
            hand->callMethods.Call_A_Method(hand->methodsListCanGrabLogicOrGearModeRaycast);
            type1Once = true;
        } else if (type == 2 && hand && !b_OnlyOneTimeNoSelection) {
            b_OnlyOneTimeNoSelection = true;
            b_OnlyOneTimeSelected = false;
            hand->callMethods.Call_A_Method(hand->methodsListCanGrabLogicOrGear);
        }
        return;
    }
    if (!b_OnlyOneTimeSelected && type == 2 && hand) {
        b_OnlyOneTimeNoSelection = false;
        b_OnlyOneTimeSelected = true;
        hand->callMethods.Call_A_Method(hand->methodsListLogicOrGearNoSelection);
    }
    type1Once = false;
}

bool G::IsOwnStateButton(const Transform* t) const {
    if (!t) return false;
    const Transform* parent = t->Parent();
    const Transform* grand = parent ? parent->Parent() : nullptr;
    return grand == &transform();
}

void G::puzzleStateButtons(const detectPuzzleClick_Jx& click, Qv_PuzzleDetector_Jx* detector, int myLayer,
                           engine::Camera* cameraUseForFocus, engine::Component* c_puzzle,
                           engine::GameObject* puzzle, bool b_PuzzleSolved) {
    Qv_GlobalPuzzleManager_Jx* manager = Manager();
    if (!manager || !detector) return;
    Transform* clicked = nullptr;
    const int type = NoFocusType();
    if (detector->b_FocusActivated) {
        clicked = click.Dec_F_detectPuzzleClick(myLayer, manager, 0, cameraUseForFocus);
    } else if (type == 1) {
        clicked = b_PuzzleSolved ? nullptr : click.Dec_VRRaycastCheckClick(myLayer);
    } else if (type == 2) {
        Qv_DragAndDropParent_Jx* hand = Hand();
        if (!b_PuzzleSolved && ValidationPress() && hand) clicked = hand->SelectedObjectPuzzleState.Get();
    } else if (!b_PuzzleSolved) {
        clicked = click.Dec_F_detectPuzzleClick(myLayer, manager, 0, MainCamera());
    }
    if (!IsOwnStateButton(clicked)) return;
    const std::string& name = clicked->gameObject().Name();
    if (name == "btnPuzzleReset") {
        if (b_PuzzleSolved) return;
        Log::Info("Reset");
        returnPuzzleType(c_puzzle, puzzle);
    } else if (name == "ExitPuzzle") {
        if (!detector->b_FocusActivated) {
            Log::Info("Focus is not activate so you can delete the Object ExitPuzzle inside the puzzle.: " +
                      name);
            return;
        }
        Log::Info("Exit Puzzle");
        detector->StartCoroutine(detector->WaitAFewSeconds());
    } else if (name == "Clue") {
        Log::Info("Display Clue");
        manager->Qv_DisplayClue(&transform());
    }
}

void G::returnPuzzleType(engine::Component* newComponent, engine::GameObject* puzzle) {
    if (!newComponent || !puzzle) return;
    // Exact types only: a subclass of a puzzle type resets nothing.
    const engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    const engine::TypeInfo* type = registry.Of(*newComponent);
    if (type && type == registry.Of<GearsPuzzle_Jx>()) {
        if (auto* gears = puzzle->GetComponent<GearsPuzzle_Jx>()) gears->F_ResetPuzzle();
    } else if (type && type == registry.Of<LogicsPuzzle_Jx>()) {
        if (auto* logics = puzzle->GetComponent<LogicsPuzzle_Jx>()) logics->F_ResetPuzzle();
    }
}

void G::Qv_InitAfterAPuzzleSolved() {
    Qv_DragAndDropParent_Jx* hand = Hand();
    if (puzzleMoveMode != 1 || !hand) return;
    hand->Qv_LogicOrGearNoSelectionMethods();
    hand->Qv_methodsLineModeRaycastReset();
}

void G::Qv_FakeHandState(int fakeHandState) {
    Qv_GlobalPuzzleManager_Jx* manager = Manager();
    JoystickReticule_Jx* hand = manager ? manager->FindJoystickReticule() : nullptr;
    if (!hand) return;
    if (fakeHandState == 0 && !hand->b_CanGrab)
        hand->Qv_FakeHand_CanGrab();
    else if (fakeHandState == 1 && !hand->b_Selected)
        hand->Qv_FakeHand_Selected();
    else if (fakeHandState == 2 && hand->b_CanGrab)
        hand->Qv_FakeHand_NoSelection();
}

void G::reticuleState(int state) {
    if (!s_Reticule)
        if (Qv_GlobalPuzzleManager_Jx* manager = Manager())
            if (engine::Image* image = manager->FindReticule())
                s_Reticule = image->GetComponent<Qv_Reticule_Jx>();
    Qv_Reticule_Jx* r = s_Reticule.Get();
    if (!r) return;
    if (state == 0 && !r->b_CanGrab)
        r->callMethodsListCanGrabReticule();
    else if (state == 1 && !r->b_Selected)
        r->callMethodsListReticuleSelected();
    else if (state == 2 && r->b_CanGrab)
        r->callMethodsReticuleNoSelection();
}
