/*
 * Casts a ray along the object's forward direction, keeps track of the puzzle detector it meets,
 * and enters or leaves that puzzle on key presses. Qv_Init has to find the manager first, because
 * Update does nothing without it. Update then detects while no puzzle is active, handles the keys
 * and finally the mobile button, with currentPuzzle, b_PuzzleFind and b_isPuzzleActivated as
 * shared state. A key press passes the detector's access conditions before Qv_ActivatePuzzle;
 * leaving goes through Qv_DeactivatePuzzle, or through PreventBugWhenPlayerExitAPuzzle when the
 * detector is not to be called.
 */
#include "puzzles/framework/qv_puzzle_raycast_jx.h"

#include "engine/core/reflect.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "puzzles/framework/datas_window_ready_to_use_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"
#include "puzzles/framework/qv_various_methods_jx.h"

using engine::GameObject;
using engine::Input;

VREX_REFLECT(Qv_PuzzleRaycast_Jx) {
    using R = Qv_PuzzleRaycast_Jx;
    t.Base<engine::Behaviour>();
    t.Field("b_AutoInitialization", &R::b_AutoInitialization);
    t.Field("RayDistance", &R::RayDistance);
    t.Field("b_PuzzleFind", &R::b_PuzzleFind);
    t.Field("b_isPuzzleActivated", &R::b_isPuzzleActivated);
    t.Field("currentPuzzle", &R::currentPuzzle);
    t.Field("objMainCamera", &R::objMainCamera);
    t.Field("reticuleInitColor", &R::reticuleInitColor);
    t.Field("reticuleSelectedColor", &R::reticuleSelectedColor);
    t.Field("btn_MobilePuzzle", &R::btn_MobilePuzzle);
    t.Field("b_DeactivateMainCamera", &R::b_DeactivateMainCamera);
    t.Method("Qv_Init", &R::Qv_Init);
    t.Method("Qv_ActivatePuzzle", &R::Qv_ActivatePuzzle);
    t.Method("Qv_DeactivatePuzzle", &R::Qv_DeactivatePuzzle);
    t.Method("PreventBugWhenPlayerExitAPuzzle", &R::PreventBugWhenPlayerExitAPuzzle);
}

namespace {
void SetActive(engine::Image* image, bool on) {
    if (image) image->gameObject().SetActive(on);
}
} // namespace

void Qv_PuzzleRaycast_Jx::Start() {
    if (b_AutoInitialization) Qv_Init();
}

void Qv_PuzzleRaycast_Jx::Qv_Init() {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    if (!manager) {
        engine::Log::Error("Puzzle ray: the scene has no puzzle manager");
        return;
    }
    objMainCamera = manager->returnMainCamera();
    btn_MobilePuzzle = Find_btn_MobilePuzzle();
    GlobalPuzzleManager = manager;
    engine::Image* reticule = manager->FindReticule();
    if (manager->b_Reticule && reticule) {
        // The colour is saved for restoring when the ray loses a puzzle, so Qv_Init should run
        // while the reticule is not highlighted.
        reticuleInitColor = reticule->GetColor();
        SetActive(reticule, true);
    } else if (!manager->b_Reticule && reticule) {
        SetActive(reticule, false);
    }
    // currentLayerPuzzleRay is a layer index and myLayer a mask made from it. Without the data
    // object myLayer keeps its value, and at 0 detection finds nothing.
    if (datasWindowReadyToUse_Jx* data = manager->_dataGlobal.Get())
        myLayer = datasWindowReadyToUse_Jx::MaskOfLayer(data->currentLayerPuzzleRay);
}

GameObject* Qv_PuzzleRaycast_Jx::Find_btn_MobilePuzzle() {
    return Qv_VariousMethods_Jx().FindAnObjectUsingItsParent("Canvas_UIPuzzle", "btn_PuzzleMobile");
}

bool Qv_PuzzleRaycast_Jx::Qv_DetectPuzzle() {
    Qv_GlobalPuzzleManager_Jx* manager = GlobalPuzzleManager.Get();
    if (!manager) return false;
    const engine::Vector3 origin = transform().Position();
    const engine::Vector3 forward = transform().Forward();
    engine::RaycastHit first;
    bool viewClear = true;
    // This first ray is given no layer mask, so a nearer object can hide the puzzle. With
    // RayDistance 10, a wall at 3 on another layer clears viewClear, and a detector at 5 is not
    // tried. If nothing is hit viewClear stays true; without the data object a hit counts as
    // blocked.
    if (engine::Physics::Raycast(origin, forward, first, RayDistance) && first.gameObject()) {
        datasWindowReadyToUse_Jx* data = manager->_dataGlobal.Get();
        viewClear = data && first.gameObject()->Layer() == data->currentLayerPuzzleRay;
    }
    engine::RaycastHit hit;
    Qv_PuzzleDetector_Jx* found = nullptr;
    if (viewClear && myLayer != 0 && engine::Physics::Raycast(origin, forward, hit, RayDistance, myLayer) &&
        hit.gameObject()) {
        GameObject& hitObject = *hit.gameObject();
        found = hitObject.GetComponent<Qv_PuzzleDetector_Jx>();
        // Anything on the puzzle-ray layer is expected to carry a detector; one that does not
        // hides nothing and is reported once.
        if (!found && reportedWithoutDetector.Get() != &hitObject) {
            reportedWithoutDetector = &hitObject;
            engine::Log::ErrorF("Puzzle ray: '{}' is on the puzzle-ray layer but has no puzzle detector",
                                hitObject.Name());
        }
    }
    if (!found) {
        // Losing the puzzle is handled once: after the handles are reset, further empty frames
        // return here without touching the reticule or icon.
        if (!currentPuzzle) return false;
        currentPuzzle.Reset();
        manager->currentPuzzle.Reset();
        if (manager->b_Reticule)
            if (engine::Image* r = manager->FindReticule()) r->SetColor(reticuleInitColor);
        if (manager->b_iconPuzzle) SetActive(manager->FindIconPuzzle(), false);
        return false;
    }
    // Sticky: the first detector found stays current until a frame finds none.
    if (currentPuzzle) return true;
    currentPuzzle = found;
    manager->currentPuzzle = found;
    // A puzzle without focus becomes current but gets no highlight or icon.
    if (found->b_FocusActivated) {
        if (manager->b_Reticule)
            if (engine::Image* r = manager->FindReticule()) r->SetColor(reticuleSelectedColor);
        if (manager->b_iconPuzzle) SetActive(manager->FindIconPuzzle(), true);
    }
    return true;
}

void Qv_PuzzleRaycast_Jx::Update() {
    Qv_GlobalPuzzleManager_Jx* manager = GlobalPuzzleManager.Get();
    if (!manager) return;
    // Detection rests while a puzzle is active. If it ran, looking away would reset currentPuzzle,
    // and the back key and Qv_DeactivatePuzzle would no longer reach the detector.
    if (!b_isPuzzleActivated) b_PuzzleFind = Qv_DetectPuzzle();
    KeysStep(*manager);
    MobileButtonStep(*manager);
}

void Qv_PuzzleRaycast_Jx::KeysStep(Qv_GlobalPuzzleManager_Jx& manager) {
    if (manager.b_Pause) return;
    bool validation = Input::GetKeyDown(manager.validationButtonKeyboard) || manager.ValidationHookDown() ||
                      Input::GetKeyDown(manager.validationButtonJoystick);
    // b_PuzzleFind was refreshed just before this step, so the puzzle must be in view now. When
    // the conditions fail, the access component gives its feedback and the ray stays free to try
    // again.
    if (validation && b_PuzzleFind && !b_isPuzzleActivated && currentPuzzle && manager.b_DesktopInputs) {
        conditionsToAccessThePuzzle_Jx* access = currentPuzzle->accessPuzzle.Get();
        if (!access)
            engine::Log::ErrorF("Puzzle '{}': its detector has no access component",
                                currentPuzzle->gameObject().Name());
        else if (access->ReturnIfAllTheConditionsReturnTrue())
            Qv_ActivatePuzzle();
        else
            access->CallFeedbackMethods();
    }
    bool back = Input::GetKeyDown(manager.backButtonKeyboard) || manager.BackHookDown() ||
                Input::GetKeyDown(manager.backButtonJoystick);
    // The back key leaves a puzzle of interaction type 0; for other types it does nothing here.
    if (back && b_isPuzzleActivated && manager.b_DesktopInputs && currentPuzzle &&
        currentPuzzle->puzlleIntearctionType == 0)
        Qv_DeactivatePuzzle();
}

void Qv_PuzzleRaycast_Jx::MobileButtonStep(Qv_GlobalPuzzleManager_Jx& manager) {
    if (manager.b_DesktopInputs && !manager.b_iconPuzzleMobile) return;
    if (!btn_MobilePuzzle) btn_MobilePuzzle = Find_btn_MobilePuzzle();
    GameObject* button = btn_MobilePuzzle.Get();
    if (!button) return;
    // The button is offered for puzzles with focus. It is hidden when the ray finds nothing,
    // unless a puzzle without focus is current, so that such a puzzle can keep it on screen.
    if (b_PuzzleFind && currentPuzzle && currentPuzzle->b_FocusActivated && !button->ActiveInHierarchy() &&
        !b_isPuzzleActivated)
        button->SetActive(true);
    else if (!b_PuzzleFind && button->ActiveInHierarchy() && !manager.currentPuzzleWithNoFocus)
        button->SetActive(false);
}

// The access conditions are not tested here; KeysStep does that before calling, and other callers
// must decide it themselves.
void Qv_PuzzleRaycast_Jx::Qv_ActivatePuzzle() {
    Qv_PuzzleDetector_Jx* puzzle = currentPuzzle.Get();
    Qv_GlobalPuzzleManager_Jx* manager = GlobalPuzzleManager.Get();
    if (!puzzle || !manager) return;
    // Set before the detector runs, so code reached from there already sees the puzzle as active.
    b_isPuzzleActivated = true;
    puzzle->Qv_ActivatePuzzle(objMainCamera.Get());
    if (puzzle->b_FocusActivated) {
        if (manager->b_Reticule) SetActive(manager->FindReticule(), false);
        if (manager->b_iconPuzzle) SetActive(manager->FindIconPuzzle(), false);
    }
    if (!manager->b_DesktopInputs || manager->b_iconPuzzleMobile) {
        if (!btn_MobilePuzzle) btn_MobilePuzzle = Find_btn_MobilePuzzle();
        if (puzzle->b_FocusActivated)
            if (GameObject* button = btn_MobilePuzzle.Get()) button->SetActive(false);
    }
}

void Qv_PuzzleRaycast_Jx::Qv_DeactivatePuzzle() {
    b_isPuzzleActivated = false;
    // The detector is told before the handle is cleared, since afterwards there is nothing to
    // call.
    if (Qv_PuzzleDetector_Jx* puzzle = currentPuzzle.Get()) puzzle->Qv_DeactivatePuzzle();
    currentPuzzle.Reset();
    if (Qv_GlobalPuzzleManager_Jx* manager = GlobalPuzzleManager.Get()) ShowReticuleAndIcon(*manager, true);
}

// Frees the ray without telling the detector and leaves the icon as it is; detection resumes on
// the next Update.
void Qv_PuzzleRaycast_Jx::PreventBugWhenPlayerExitAPuzzle() {
    b_isPuzzleActivated = false;
    currentPuzzle.Reset();
    if (Qv_GlobalPuzzleManager_Jx* manager = GlobalPuzzleManager.Get()) ShowReticuleAndIcon(*manager, false);
}

void Qv_PuzzleRaycast_Jx::ShowReticuleAndIcon(Qv_GlobalPuzzleManager_Jx& manager, bool icon) {
    if (manager.b_Reticule) SetActive(manager.FindReticule(), true);
    if (icon && manager.b_iconPuzzle) SetActive(manager.FindIconPuzzle(), true);
}
