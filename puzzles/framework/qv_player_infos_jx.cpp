/*
 * Handles the presses of the on-screen puzzle buttons and gives other components a way to find the
 * canvas that holds them. The enter button is passed on to the puzzle raycast, the grab button to
 * the drag-and-drop component of the puzzle the global manager holds as current.
 */
#include "puzzles/framework/qv_player_infos_jx.h"

#include "engine/core/reflect.h"
#include "engine/ui/image.h"
#include "puzzles/framework/joystick_reticule_jx.h"
#include "puzzles/framework/qv_drag_and_drop_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"
#include "puzzles/framework/qv_puzzle_raycast_jx.h"
#include "puzzles/framework/qv_reticule_jx.h"
#include "puzzles/framework/qv_various_methods_jx.h"

VREX_REFLECT(Qv_PlayerInfos_Jx) {
    using P = Qv_PlayerInfos_Jx;
    t.Base<engine::Behaviour>();
    t.Field("reticule", &P::reticule);
    t.Field("iconPuzzle", &P::iconPuzzle);
    t.Field("reticuleJoystickImage", &P::reticuleJoystickImage);
    t.Field("_joystickReticule", &P::_joystickReticule);
    t.Field("Image_ObjDetected", &P::Image_ObjDetected);
    t.Field("btn_PuzzleMobile", &P::btn_PuzzleMobile);
    t.Field("btn_GrabObjectMobile", &P::btn_GrabObjectMobile);
    t.Field("b_GrabActivated", &P::b_GrabActivated);
    t.Field("objPuzzleRaycast", &P::objPuzzleRaycast);
    t.Field("s_reticule", &P::s_reticule);
    t.Method("Qv_BtnActivatePuzzle", &P::Qv_BtnActivatePuzzle);
    t.Method("Qv_BtnGrabObjectPuzzle", &P::Qv_BtnGrabObjectPuzzle);
}

Qv_PlayerInfos_Jx* Qv_PlayerInfos_Jx::Find() {
    engine::GameObject* canvas = Qv_VariousMethods_Jx::SceneObject("Canvas_UIPuzzle");
    return canvas ? canvas->GetComponent<Qv_PlayerInfos_Jx>() : nullptr;
}

void Qv_PlayerInfos_Jx::Qv_BtnActivatePuzzle() {
    // The raycast object is searched for by name only while the handle is empty; if it can't be
    // found, the press does nothing.
    if (!objPuzzleRaycast)
        if (engine::GameObject* ray = Qv_VariousMethods_Jx::SceneObject("puzzleRaycast"))
            objPuzzleRaycast = ray->GetComponent<Qv_PuzzleRaycast_Jx>();
    if (Qv_PuzzleRaycast_Jx* ray = objPuzzleRaycast.Get()) ray->Qv_ActivatePuzzle();
}

void Qv_PlayerInfos_Jx::Qv_BtnGrabObjectPuzzle() {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    Qv_PuzzleDetector_Jx* current = manager ? manager->currentPuzzleWithNoFocus.Get() : nullptr;
    // Returning here leaves b_GrabActivated alone, so a press outside a puzzle does not shift the
    // toggle.
    if (!current) {
        engine::Log::Warning("Grab button: no puzzle is entered");
        return;
    }
    // A puzzle without drag-and-drop pieces has nothing to grab; the button keeps its toggle.
    engine::Transform* puzzle = current->transform().Parent();
    // The drag-and-drop component sits on the detector's parent, not on the detector itself. It
    // gets the flag as it was before this press: the first press after entering passes false, the
    // second true.
    if (auto* dragAndDrop = puzzle ? puzzle->gameObject().GetComponent<Qv_::DragAndDrop_Jx>() : nullptr)
        dragAndDrop->Qv_MobileSelectObjectToGrab(b_GrabActivated);
    // Must come after the call above, or the values passed would swap. Leaving a puzzle without
    // focus sets the flag back to false.
    b_GrabActivated = !b_GrabActivated;
}
