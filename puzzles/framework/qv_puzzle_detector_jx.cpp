/*
 * Enters and leaves one puzzle, either in focus mode, with a camera of its own, or without focus,
 * while the player keeps the normal view. Qv_ActivatePuzzle registers the puzzle with the global
 * manager and starts the matching step lists; both ways out go through WaitAFewSeconds, which
 * clears that registration and then undoes the mode's changes. Puzzles without focus are also
 * entered and left by trigger contact. b_FocusActivated picks the branch on both sides, so it must
 * not change while the puzzle is entered.
 */
#include "puzzles/framework/qv_puzzle_detector_jx.h"

#include "engine/core/reflect.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "flow/ads_manager.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "puzzles/framework/qv_drag_and_drop_jx.h"
#include "puzzles/framework/qv_drag_and_drop_parent_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_player_infos_jx.h"
#include "puzzles/framework/qv_puzzle_move_type_jx.h"
#include "puzzles/framework/qv_puzzle_raycast_jx.h"

using engine::GameObject;

VREX_REFLECT(Qv_PuzzleDetector_Jx) {
    using D = Qv_PuzzleDetector_Jx;
    t.Base<engine::Behaviour>();
    t.Field("showAdOnPuzzle", &D::showAdOnPuzzle);
    t.Field("accessPuzzle", &D::accessPuzzle);
    t.Field("puzzleCamera", &D::puzzleCamera);
    t.Field("_mainCam", &D::_mainCam);
    t.Field("puzzleRaycast", &D::puzzleRaycast);
    t.Field("btn_MobilePuzzle", &D::btn_MobilePuzzle);
    t.Field("btn_GrabObjectMobile", &D::btn_GrabObjectMobile);
    t.Field("b_FocusActivated", &D::b_FocusActivated);
    t.Field("puzlleIntearctionType", &D::puzlleIntearctionType);
    t.Field("b_ReticuleState", &D::b_ReticuleState);
    t.Field("b_PuzzleIsSolved", &D::b_PuzzleIsSolved);
    t.Field("b_ChooseASpecificLayer", &D::b_ChooseASpecificLayer);
    t.Field("specificLayer", &D::specificLayer);
    t.Field("puzzleComplete", &D::puzzleComplete);
    t.Method("Qv_DeactivatePuzzle", &D::Qv_DeactivatePuzzle);
    t.Method("PuzzleCompleteWork", &D::PuzzleCompleteWork);
    t.Method("Qv_ActivatePuzzle", &D::Qv_ActivatePuzzle);
    t.Routine("WaitAFewSeconds", &D::WaitAFewSeconds);
}

namespace {
void SetActive(GameObject* o, bool on) {
    if (o) o->SetActive(on);
}
GameObject* ObjectOf(engine::Camera* c) {
    return c ? &c->gameObject() : nullptr;
}
} // namespace

// The puzzle's parent object decides the interaction type. A move type that is not for piece
// puzzles is read last and so wins over the drag-and-drop mode; with neither component the field
// keeps its set value.
void Qv_PuzzleDetector_Jx::Start() {
    engine::Transform* parent = transform().Parent();
    if (!parent) return;
    if (auto* dragAndDrop = parent->gameObject().GetComponent<Qv_::DragAndDrop_Jx>())
        puzlleIntearctionType = dragAndDrop->dragAndDropMode;
    if (auto* moveType = parent->gameObject().GetComponent<Qv_PuzzleMoveType_Jx>();
        moveType && !moveType->ForPiecePuzzles())
        puzlleIntearctionType = moveType->puzzleMoveMode;
}

void Qv_PuzzleDetector_Jx::Qv_ActivatePuzzle(engine::Camera* objMainCamera) {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    conditionsToAccessThePuzzle_Jx* access = accessPuzzle.Get();
    if (!manager || !access) {
        engine::Log::ErrorF("Puzzle detector '{}': {} missing; the puzzle can't be entered",
                            gameObject().Name(),
                            manager ? "its access component is" : "the scene puzzle manager is");
        return;
    }
    access->checkIfPuzzleIsAvailable();
    // Set for focus puzzles too, despite the field's name. It has to come before the step lists
    // start, because steps such as bool_ActivateHand and bool_ActivateReticule read it and do
    // nothing when it is empty.
    manager->currentPuzzleWithNoFocus = this;
    access->b_PuzzleStateButtons = true;
    if (b_FocusActivated)
        EnterFocus(objMainCamera);
    else
        EnterWithoutFocus();
}

void Qv_PuzzleDetector_Jx::EnterFocus(engine::Camera* objMainCamera) {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    if (showAdOnPuzzle)
        if (AdsManager* ads = AdsManager::Instance()) ads->ShowAds(false);
    SetActive(ObjectOf(puzzleCamera.Get()), true);
    // Kept for the way out, where WaitAFewSeconds turns this camera on again and LeaveFocus shows
    // its puzzleCam_Infos child.
    _mainCam = objMainCamera;
    if (objMainCamera) {
        // Only the camera component is disabled; its object stays active, which is why the
        // puzzleCam_Infos child has to be hidden separately.
        objMainCamera->SetEnabled(false);
        SetActive(Qv_VariousMethods_Jx::FirstDescendant(objMainCamera->gameObject(), "puzzleCam_Infos"),
                  false);
    }
    manager->CallAllTheMethodsOneByOneWhenFocusStartsOnAPuzzle();
    // Started on the manager, so the cursor routine belongs to the manager and not to this
    // detector.
    manager->StartCoroutine(manager->changeLockStateConfined(true));
}

void Qv_PuzzleDetector_Jx::EnterWithoutFocus() {
    // Not tested for null here: Qv_ActivatePuzzle, the caller, has already returned if there is no
    // manager.
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    if (!btn_MobilePuzzle)
        btn_MobilePuzzle = variousMethods.FindAnObjectUsingItsParent("Canvas_UIPuzzle", "btn_PuzzleMobile");
    if (manager->b_iconPuzzleMobile) SetActive(btn_MobilePuzzle.Get(), true);
    // The grab button is only looked up here, not shown; the way out hides it.
    if (!btn_GrabObjectMobile)
        btn_GrabObjectMobile =
            variousMethods.FindAnObjectUsingItsParent("Canvas_UIPuzzle", "btn_GrabObjectMobile");
    manager->CallAllTheMethodsOneByOneWhenNoFocusStartsOnAPuzzle();
    // The reticule has its own list, started right after the general one without waiting for it to
    // finish.
    manager->CallAllTheMethodsOneByOneWhenNoFocusStartsOnAPuzzleReticule();
}

void Qv_PuzzleDetector_Jx::Qv_DeactivatePuzzle() {
    StartCoroutine(WaitAFewSeconds());
}

// Despite the name, the wait lasts only until the end of the current frame.
engine::Routine Qv_PuzzleDetector_Jx::WaitAFewSeconds() {
    // The player's view comes back in the frame the leave starts; the rest waits for its end,
    // so that the press that led out is not also read as a pick.
    if (b_FocusActivated)
        if (engine::Camera* main = _mainCam.Get()) main->SetEnabled(true);
    co_await engine::WaitForEndOfFrame();
    // Cleared before the leave lists are started, so a step that asks for the current puzzle finds
    // none.
    if (Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get()) {
        manager->currentPuzzle.Reset();
        manager->currentPuzzleWithNoFocus.Reset();
    }
    if (conditionsToAccessThePuzzle_Jx* access = accessPuzzle.Get()) {
        access->b_PuzzleIsActivated = false;
        access->b_PuzzleStateButtons = false;
    }
    if (b_FocusActivated)
        LeaveFocus();
    else
        LeaveWithoutFocus();
}

void Qv_PuzzleDetector_Jx::LeaveFocus() {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    // Piece puzzles first reset their hands and then let go of the held piece in a routine of this
    // detector.
    if (Qv_::DragAndDrop_Jx* dragAndDrop = PuzzleDragAndDrop()) {
        dragAndDrop->InitHandsWhenThePlayerLeavesPuzzleFocusMode();
        StartCoroutine(dragAndDrop->waitDeselectObject(false));
    }
    puzzleRaycast = Qv_VariousMethods_Jx::SceneObject("puzzleRaycast");
    if (GameObject* rayObject = puzzleRaycast.Get())
        if (auto* ray = rayObject->GetComponent<Qv_PuzzleRaycast_Jx>())
            ray->PreventBugWhenPlayerExitAPuzzle();
    // The player's camera was enabled before the wait, so switching the puzzle camera off now does
    // not leave the screen without a view.
    SetActive(ObjectOf(puzzleCamera.Get()), false);
    if (engine::Camera* main = _mainCam.Get())
        SetActive(Qv_VariousMethods_Jx::FirstDescendant(main->gameObject(), "puzzleCam_Infos"), true);
    // The cameras are already restored at this point, so a missing manager costs only the cursor,
    // the leave steps and the icons.
    if (!manager) return;
    manager->StartCoroutine(manager->changeLockStateLock());
    manager->CallAllTheMethodsOneByOneWhenFocusEndedOnAPuzzle();
    // The reticule and the puzzle icon come back only if the manager's settings want them, and
    // each is looked up on first use.
    if (manager->b_Reticule)
        if (engine::Image* r = manager->FindReticule()) r->gameObject().SetActive(true);
    if (manager->b_iconPuzzle)
        if (engine::Image* icon = manager->FindIconPuzzle()) icon->gameObject().SetActive(true);
}

void Qv_PuzzleDetector_Jx::LeaveWithoutFocus() {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    // Looked up again in case the entry did not find it; a handle that is already set is reused.
    if (!btn_MobilePuzzle)
        btn_MobilePuzzle = variousMethods.FindAnObjectUsingItsParent("Canvas_UIPuzzle", "btn_PuzzleMobile");
    if (manager && manager->b_iconPuzzleMobile) SetActive(btn_MobilePuzzle.Get(), false);
    if (!btn_GrabObjectMobile)
        btn_GrabObjectMobile =
            variousMethods.FindAnObjectUsingItsParent("Canvas_UIPuzzle", "btn_GrabObjectMobile");
    // Hidden whatever b_iconPuzzleMobile says, unlike the enter button above.
    SetActive(btn_GrabObjectMobile.Get(), false);
    // Starts the grab toggle afresh, so the first press in the next puzzle passes false again.
    if (Qv_PlayerInfos_Jx* infos = Qv_PlayerInfos_Jx::Find()) infos->b_GrabActivated = false;
    Qv_DragAndDropParent_Jx* hand = manager ? manager->qV_DragAndDropParent.Get() : nullptr;
    if (Qv_::DragAndDrop_Jx* dragAndDrop = PuzzleDragAndDrop()) {
        StartCoroutine(dragAndDrop->waitDeselectObject(false));
        // The hand's raycast state is reset here for drag-and-drop puzzles and below for move
        // types that are not for pieces; a puzzle with neither leaves it alone.
        if (hand) hand->Qv_methodsLineModeRaycastReset();
    }
    if (engine::Transform* parent = transform().Parent(); parent && hand)
        if (auto* moveType = parent->gameObject().GetComponent<Qv_PuzzleMoveType_Jx>();
            moveType && !moveType->ForPiecePuzzles())
            hand->Qv_methodsLineModeRaycastReset();
    // The buttons, the toggle and the held piece are dealt with before this test, so they are
    // reset even without a manager.
    if (!manager) return;
    manager->CallAllTheMethodsOneByOneWhenNoFocusEndedOnAPuzzle();
    manager->CallAllTheMethodsOneByOneWhenNoFocusEndedOnAPuzzleReticule();
}

Qv_::DragAndDrop_Jx* Qv_PuzzleDetector_Jx::PuzzleDragAndDrop() const {
    engine::Transform* parent = transform().Parent();
    return parent ? parent->gameObject().GetComponent<Qv_::DragAndDrop_Jx>() : nullptr;
}

// Marks the puzzle complete and disables the box on the detector's own object, so that box raises
// no more trigger contacts. It does not start the way out.
void Qv_PuzzleDetector_Jx::PuzzleCompleteWork() {
    puzzleComplete = true;
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
}

// Decides whether a trigger contact matters. Focus puzzles ignore contacts altogether. Otherwise,
// with b_ChooseASpecificLayer on and specificLayer 8, a collider on layer 8 counts and one on
// layer 10 does not; with the option off, the layer is not looked at.
bool Qv_PuzzleDetector_Jx::Counts(const engine::Collider& other) const {
    if (b_FocusActivated) return false;
    return !b_ChooseASpecificLayer || other.gameObject().Layer() == specificLayer;
}

void Qv_PuzzleDetector_Jx::OnTriggerEnter(engine::Collider& other) {
    // A null camera is fine here: Counts has ruled out focus puzzles, and only EnterFocus uses the
    // camera.
    if (Counts(other)) Qv_ActivatePuzzle(nullptr);
}

void Qv_PuzzleDetector_Jx::OnTriggerExit(engine::Collider& other) {
    // The same routine that Qv_DeactivatePuzzle starts, so walking out and leaving by a call end
    // in the same state.
    if (Counts(other)) StartCoroutine(WaitAFewSeconds());
}
