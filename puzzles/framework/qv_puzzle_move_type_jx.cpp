/*
 * Turns clicks, VR rays and the hand's current selection into a picked part, hover feedback and
 * state-button actions. With focus on, the state-button methods test through the focus camera they
 * are given; otherwise the interaction type of the manager's currentPuzzleWithNoFocus chooses the
 * source. Both methods then ask IsOwnStateButton before acting on a button. The paired flags
 * b_OnlyOneTimeNoSelection and b_OnlyOneTimeSelected are shared by part picking and button
 * hovering, so that hand methods run on a change rather than on each call.
 */
#include "puzzles/framework/qv_puzzle_move_type_jx.h"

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
#include "puzzles/types/cylinder_puzzle_jx.h"
#include "puzzles/types/digicode_puzzle_jx.h"
#include "puzzles/types/lever_puzzle_jx.h"
#include "puzzles/types/pipes_puzzle_jx.h"
#include "puzzles/types/sliding_puzzle_jx.h"

using engine::Log;
using engine::Transform;
using M = Qv_PuzzleMoveType_Jx;

VREX_REFLECT(Qv_PuzzleMoveType_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("puzzleMoveMode", &M::puzzleMoveMode);
    t.Field("type1Once", &M::type1Once);
    t.Field("b_OnlyOneTimeNoSelection", &M::b_OnlyOneTimeNoSelection);
    t.Field("b_OnlyOneTimeSelected", &M::b_OnlyOneTimeSelected);
    t.Field("SeeInspector", &M::SeeInspector);
    t.Method("Qv_InitAfterAPuzzleSolved", &M::Qv_InitAfterAPuzzleSolved);
    t.Method("Qv_FakeHandState", &M::Qv_FakeHandState);
    t.Method("reticuleState", &M::reticuleState);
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

// Gives -1 when no puzzle without focus is current. That matches neither 1 nor 2, so with focus
// off the callers take their main-camera branch.
int M::NoFocusType() const {
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    Qv_PuzzleDetector_Jx* p = m ? m->currentPuzzleWithNoFocus.Get() : nullptr;
    return p ? p->puzlleIntearctionType : -1;
}

bool M::ValidationPress() {
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    // A pause or switched-off desktop input gives false before a key is read. b_Joystick then
    // selects one of the two key codes, while the hook counts in both modes.
    if (!m || m->b_Pause || !m->b_DesktopInputs) return false;
    engine::KeyCode key = m->b_Joystick ? m->validationButtonJoystick : m->validationButtonKeyboard;
    return engine::Input::GetKeyDown(key) || m->ValidationHookDown();
}

Transform* M::returnObjectSelectedObject(const detectPuzzleClick_Jx& click, Qv_PuzzleDetector_Jx*,
                                         int myLayer, int validationButtonJoystick,
                                         engine::Camera* cameraUseForFocus) {
    Qv_GlobalPuzzleManager_Jx* manager = Manager();
    Qv_DragAndDropParent_Jx* hand = Hand();
    switch (puzzleMoveMode) {
    case 0:
        return click.Dec_F_detectPuzzleClick(myLayer, manager, validationButtonJoystick, cameraUseForFocus);
    case 1: {
        Transform* clicked = click.Dec_VRRaycastCheckClick(myLayer);
        Transform* hovered = click.DetectPuzzleStateObjectsRaycast(myLayer, false);
        // Each flag blocks its own branch and clears the other, so five hovered frames followed by
        // five empty ones run each hand method once. b_OnlyOneTimeNoSelection is the one set while
        // something is hovered. Both start false, so a first call with nothing hovered also runs
        // the no-selection methods.
        if (hovered && !b_OnlyOneTimeNoSelection) {
            b_OnlyOneTimeNoSelection = true;
            b_OnlyOneTimeSelected = false;
            if (hand) hand->Qv_CanGrabLogicOrGearMethods();
        } else if (!hovered && !b_OnlyOneTimeSelected) {
            b_OnlyOneTimeSelected = true;
            b_OnlyOneTimeNoSelection = false;
            if (hand) hand->Qv_LogicOrGearNoSelectionMethods();
        }
        return clicked;
    }
    case 2:
        // Without a press, or without a hand, mode 2 goes on to the main-camera click test. With
        // both, the hand's selection is returned even when it is null.
        if (hand && ValidationPress()) return hand->SelectedObjectLogicOrGear.Get();
        [[fallthrough]];
    default:
        return click.Dec_F_detectPuzzleClick(myLayer, manager, validationButtonJoystick, MainCamera());
    }
}

void M::feedbackPuzzleState(const detectPuzzleClick_Jx& click, Qv_PuzzleDetector_Jx* detector, int myLayer,
                            engine::Camera* cameraUseForFocus, bool b_PuzzleSolved) {
    Qv_GlobalPuzzleManager_Jx* manager = Manager();
    if (!manager || !detector) return;
    Qv_DragAndDropParent_Jx* hand = Hand();
    const int type = NoFocusType();
    Transform* hovered = nullptr;
    // The focus branch ignores b_PuzzleSolved, so buttons of a solved puzzle are still tested for
    // hovering. The other branches treat a solved puzzle as nothing hovered, which ends in
    // NoStateButtonHovered.
    if (detector->b_FocusActivated) {
        hovered = click.DetectPuzzleStateObject(myLayer, manager, 0, cameraUseForFocus);
        Qv_PuzzleDetector_Jx* current = manager->currentPuzzle.Get();
        // The fake hand needs a joystick reticule and a current puzzle of type 0. Ownership is
        // checked further down, so whatever object the hover test returns already asks for state 0
        // here, provided desktop inputs are on.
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
    if (IsOwnStateButton(hovered))
        StateButtonHovered(hand, type);
    else
        NoStateButtonHovered(hand, type);
}

void M::StateButtonHovered(Qv_DragAndDropParent_Jx* hand, int type) {
    if (type == 2 && hand && !b_OnlyOneTimeNoSelection) {
        b_OnlyOneTimeNoSelection = true;
        b_OnlyOneTimeSelected = false;
        hand->callMethods.Call_A_Method(hand->methodsListCanGrabLogicOrGear);
    }
}

void M::NoStateButtonHovered(Qv_DragAndDropParent_Jx* hand, int type) {
    if (!b_OnlyOneTimeSelected && type == 2 && hand) {
        b_OnlyOneTimeNoSelection = false;
        b_OnlyOneTimeSelected = true;
        hand->callMethods.Call_A_Method(hand->methodsListLogicOrGearNoSelection);
    }
}

// Accepts a transform exactly two levels below this one: this object, a group, then the button. A
// direct child or a deeper part fails, so moving a button in the hierarchy disables it. Null gives
// false, so callers can pass unchecked results.
bool M::IsOwnStateButton(const Transform* t) const {
    if (!t) return false;
    const Transform* parent = t->Parent();
    const Transform* grand = parent ? parent->Parent() : nullptr;
    return grand == &transform();
}

void M::puzzleStateButtons(const detectPuzzleClick_Jx& click, Qv_PuzzleDetector_Jx* detector, int myLayer,
                           engine::Camera* cameraUseForFocus, engine::Component* c_puzzle,
                           engine::GameObject* puzzle, bool b_PuzzleSolved) {
    Qv_GlobalPuzzleManager_Jx* manager = Manager();
    if (!manager || !detector) return;
    Transform* clicked = nullptr;
    const int type = NoFocusType();
    Qv_DragAndDropParent_Jx* hand = Hand();
    // With focus, a solved puzzle still answers to exit and clue, which is why the reset has its
    // own guard below. Without focus, a solved puzzle leaves clicked null and no button works.
    if (detector->b_FocusActivated)
        clicked = click.Dec_F_detectPuzzleClick(myLayer, manager, 0, cameraUseForFocus);
    else if (type == 1)
        clicked = b_PuzzleSolved ? nullptr : click.Dec_VRRaycastCheckClick(myLayer);
    else if (type == 2)
        clicked =
            !b_PuzzleSolved && hand && ValidationPress() ? hand->SelectedObjectPuzzleState.Get() : nullptr;
    else if (!b_PuzzleSolved)
        clicked = click.Dec_F_detectPuzzleClick(myLayer, manager, 0, MainCamera());
    if (!IsOwnStateButton(clicked)) return;
    const std::string& name = clicked->gameObject().Name();
    // Buttons are told apart by object name, so renaming one in the scene makes its click do
    // nothing.
    if (name == "btnPuzzleReset") {
        if (!b_PuzzleSolved) ResetClicked(c_puzzle, puzzle);
    } else if (name == "ExitPuzzle") {
        if (detector->b_FocusActivated) {
            Log::Info("Exit Puzzle");
            detector->StartCoroutine(detector->WaitAFewSeconds());
        } else {
            Log::Info(ExitRefused(name));
        }
    } else if (name == "Clue") {
        Log::Info("Display Clue");
        manager->Qv_DisplayClue(&transform());
    }
}

void M::ResetClicked(engine::Component* c_puzzle, engine::GameObject* puzzle) {
    returnPuzzleType(c_puzzle, puzzle);
    Log::Info("Reset");
}

std::string M::ExitRefused(const std::string&) const {
    return "Focus is not activate so you can delete the Object ExitPuzzle inside the puzzle.";
}

void M::returnPuzzleType(engine::Component* newComponent, engine::GameObject* puzzle) {
    if (!newComponent || !puzzle) return;
    // Exact types only: a subclass of a puzzle type resets nothing.
    const engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    const engine::TypeInfo* type = registry.Of(*newComponent);
    if (!type) return;
    const bool rings = type == registry.Of<cylinderPuzzle_Jx>();
    const bool common = type == registry.Of<PipesPuzzle_Jx>() || type == registry.Of<LeverPuzzle_Jx>() ||
                        type == registry.Of<SlidingPuzzle_Jx>() || type == registry.Of<DigicodePuzzle_Jx>();
    if (!rings && !common) return;
    // Each component of the matching type on the object is reset, not just the one passed in. The
    // exact type match is what makes the static casts valid, so loosening it would need another
    // way to choose the cast.
    for (auto& c : puzzle->Components()) {
        if (registry.Of(*c) != type) continue;
        if (rings)
            static_cast<cylinderPuzzle_Jx*>(c.get())->F_ResetPuzzle();
        else
            static_cast<PuzzleTypeCommon*>(c.get())->F_ResetPuzzle();
    }
}

void M::Qv_InitAfterAPuzzleSolved() {
    Qv_DragAndDropParent_Jx* hand = Hand();
    // Reads the stored puzzleMoveMode, not the type of the current puzzle; outside mode 1 nothing
    // is reset.
    if (puzzleMoveMode != 1 || !hand) return;
    hand->Qv_LogicOrGearNoSelectionMethods();
    hand->Qv_methodsLineModeRaycastReset();
}

void M::Qv_FakeHandState(int fakeHandState) {
    Qv_GlobalPuzzleManager_Jx* manager = Manager();
    JoystickReticule_Jx* hand = manager ? manager->FindJoystickReticule() : nullptr;
    if (!hand) return;
    // The hand's own flags are tested first, so a request made on each frame is passed on only
    // when they allow it. For example, state 2 does nothing while b_CanGrab is false.
    if (fakeHandState == 0 && !hand->b_CanGrab)
        hand->Qv_FakeHand_CanGrab();
    else if (fakeHandState == 1 && !hand->b_Selected)
        hand->Qv_FakeHand_Selected();
    else if (fakeHandState == 2 && hand->b_CanGrab)
        hand->Qv_FakeHand_NoSelection();
}

void M::reticuleState(int state) {
    // Looked up while the handle is empty and then kept. If the manager or the image is not there
    // yet, the call does nothing and a later one tries again.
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
