/*
 * Casts a picking ray and returns the transform of the tagged part it meets, or null.
 * Dec_F_detectPuzzleClick and DetectPuzzleStateObject read the manager's input flags and pass the
 * query to the reticule, mouse or touch path, and those paths meet again in TaggedHit. The click
 * queries ask for a validation press as well as a hit, while the state queries with reticule or
 * mouse ask for the hit alone. The hand pointer queries are called directly and cast through
 * HandHit. Nothing is remembered between calls, so a press counts just in the frame in which it is
 * polled.
 */
#include "puzzles/framework/detect_puzzle_click_jx.h"

#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "puzzles/framework/joystick_reticule_jx.h"
#include "puzzles/framework/qv_check_tag_jx.h"
#include "puzzles/framework/qv_drag_and_drop_parent_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"

using engine::Input;
using engine::Transform;

// The mask picks the layers the ray can meet and the text on Qv_CheckTag_Jx then decides, so a
// part needs both the right layer and the right component.
Transform* detectPuzzleClick_Jx::TaggedHit(int myLayer, engine::Camera* camera,
                                           const engine::Vector3& screen) const {
    if (!camera) return nullptr;
    engine::Ray ray = camera->ScreenPointToRay(screen);
    engine::RaycastHit hit;
    // A part farther away than raycastDistance, 5 units by default, is not found.
    if (!engine::Physics::Raycast(ray, hit, raycastDistance, myLayer) || !hit.gameObject()) return nullptr;
    engine::GameObject& go = *hit.gameObject();
    auto* tag = go.GetComponent<Qv_CheckTag_Jx>();
    if (!tag || (tag->_Tag != "PuzzleObject" && tag->_Tag != "PuzzleStateObject")) return nullptr;
    return &go.transform();
}

bool detectPuzzleClick_Jx::Paused(Qv_GlobalPuzzleManager_Jx* manager) {
    return manager && manager->b_Pause;
}

engine::Vector3 detectPuzzleClick_Jx::PointerPosition(Qv_GlobalPuzzleManager_Jx* manager) const {
    JoystickReticule_Jx* pointer = manager ? manager->FindJoystickReticule() : nullptr;
    Qv_PuzzleDetector_Jx* current = manager ? manager->currentPuzzle.Get() : nullptr;
    // The reticule counts only while the current puzzle has interaction type 0; without a
    // reticule, a current puzzle or that type, the mouse position is used.
    if (pointer && current && current->puzlleIntearctionType == 0) return pointer->ScreenPosition();
    return Input::MousePosition();
}

Transform* detectPuzzleClick_Jx::joystickCheckClick(int myLayer, Qv_GlobalPuzzleManager_Jx* manager,
                                                    engine::Camera* objCamera) const {
    Transform* hit = TaggedHit(myLayer, objCamera, PointerPosition(manager));
    // Paused answers false for a null manager, so the manager needs its own test before its
    // buttons are read below.
    if (!hit || Paused(manager) || !manager) return nullptr;
    // Either the joystick button or the manager's hook counts as the press, and the hook is asked
    // only when the button did not go down.
    bool pressed = Input::GetKeyDown(manager->validationButtonJoystick) || manager->ValidationHookDown();
    return pressed ? hit : nullptr;
}

// Takes the manager from the shared instance instead of a parameter; with no instance there is no
// button to test and the result is null.
Transform* detectPuzzleClick_Jx::Dec_keyboardCheckClick(int myLayer, engine::Camera* objCamera) const {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    Transform* hit = TaggedHit(myLayer, objCamera, Input::MousePosition());
    if (!hit || !manager || Paused(manager)) return nullptr;
    bool pressed = Input::GetKeyDown(manager->validationButtonKeyboard) || manager->ValidationHookDown();
    return pressed ? hit : nullptr;
}

// The start of a touch is itself the press, so no validation button is read, and a missing manager
// does not stop the test.
Transform* detectPuzzleClick_Jx::MobileCheckClick(int myLayer, engine::Camera* objCamera) const {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    if (manager && manager->b_IsClueActivated) return nullptr;
    for (int i = 0; i < Input::TouchCount(); ++i) {
        engine::Touch touch = Input::GetTouch(i);
        // A finger that is held or moving is passed over, so one touch picks at most in the frame
        // it begins.
        if (touch.phase != engine::TouchPhase::Began) continue;
        // A new touch that misses does not end the search. If touch 0 begins on empty space and
        // touch 1 on a tagged part in the same frame, the part under touch 1 is returned.
        if (Transform* hit = TaggedHit(myLayer, objCamera, {touch.position.x, touch.position.y, 0}))
            return hit;
    }
    return nullptr;
}

// The unnamed int is ignored; the button comes from the manager.
Transform* detectPuzzleClick_Jx::Dec_F_detectPuzzleClick(int myLayer, Qv_GlobalPuzzleManager_Jx* manager, int,
                                                         engine::Camera* objCamera) const {
    JoystickReticule_Jx* pointer = manager ? manager->FindJoystickReticule() : nullptr;
    // A pointer is found only through a manager, so a non-null pointer allows manager to be
    // dereferenced here.
    if (pointer && pointer->joyReticule2 && manager->b_DesktopInputs && manager->b_Joystick)
        return joystickCheckClick(myLayer, manager, objCamera);
    if (manager && manager->b_DesktopInputs && !manager->b_Joystick)
        return Dec_keyboardCheckClick(myLayer, objCamera);
    // Takes everything the two tests above let through: no manager, desktop inputs off, or
    // joystick mode without a usable reticule.
    return MobileCheckClick(myLayer, objCamera);
}

Transform* detectPuzzleClick_Jx::DetectPuzzleStateObjectJoystick(int myLayer,
                                                                 Qv_GlobalPuzzleManager_Jx* manager,
                                                                 engine::Camera* objCamera) const {
    return TaggedHit(myLayer, objCamera, PointerPosition(manager));
}

Transform* detectPuzzleClick_Jx::DetectPuzzleStateObjectsKeyboard(int myLayer,
                                                                  engine::Camera* objCamera) const {
    return TaggedHit(myLayer, objCamera, Input::MousePosition());
}

Transform* detectPuzzleClick_Jx::DetectPuzzleStateObjectMobile(int myLayer, engine::Camera* objCamera) const {
    return MobileCheckClick(myLayer, objCamera);
}

// Routes like the click query, but the reticule and mouse paths report the part pointed at without
// any press. The touch path still needs a touch that begins in this frame.
Transform* detectPuzzleClick_Jx::DetectPuzzleStateObject(int myLayer, Qv_GlobalPuzzleManager_Jx* manager, int,
                                                         engine::Camera* objCamera) const {
    JoystickReticule_Jx* pointer = manager ? manager->FindJoystickReticule() : nullptr;
    if (pointer && pointer->joyReticule2 && manager->b_DesktopInputs && manager->b_Joystick)
        return DetectPuzzleStateObjectJoystick(myLayer, manager, objCamera);
    if (manager && manager->b_DesktopInputs && !manager->b_Joystick)
        return DetectPuzzleStateObjectsKeyboard(myLayer, objCamera);
    return MobileCheckClick(myLayer, objCamera);
}

// The ray leaves the hand along its forward direction, so no camera or screen point is involved.
// The accepted texts are repeated from TaggedHit, and a new text has to be added in both places.
Transform* detectPuzzleClick_Jx::HandHit(int myLayer) const {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    Qv_DragAndDropParent_Jx* hand = manager ? manager->qV_DragAndDropParent.Get() : nullptr;
    if (!hand) return nullptr;
    engine::RaycastHit hit;
    if (!engine::Physics::Raycast(hand->transform().Position(), hand->transform().Forward(), hit,
                                  raycastDistance, myLayer) ||
        !hit.gameObject())
        return nullptr;
    auto* tag = hit.gameObject()->GetComponent<Qv_CheckTag_Jx>();
    if (!tag || (tag->_Tag != "PuzzleObject" && tag->_Tag != "PuzzleStateObject")) return nullptr;
    return &hit.gameObject()->transform();
}

Transform* detectPuzzleClick_Jx::Dec_VRRaycastCheckClick(int myLayer) const {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    Transform* hit = HandHit(myLayer);
    // Hand clicks need desktop inputs switched on, and the pause blocks them as it blocks the
    // mouse and the joystick.
    if (!hit || !manager || Paused(manager) || !manager->b_DesktopInputs) return nullptr;
    engine::KeyCode key =
        manager->b_Joystick ? manager->validationButtonJoystick : manager->validationButtonKeyboard;
    // The conditional binds more loosely than the or, so the hit is returned when either the key
    // or the hook reports a press.
    return Input::GetKeyDown(key) || manager->ValidationHookDown() ? hit : nullptr;
}

Transform* detectPuzzleClick_Jx::DetectPuzzleStateObjectsRaycast(int myLayer, bool b_LineRaycastMode) const {
    // The hand's line-mode list runs before the cast, so whatever it changes is in place when the
    // ray goes out. The cast follows even when the manager or the hand is missing, and then gives
    // null.
    if (b_LineRaycastMode)
        if (Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get())
            if (Qv_DragAndDropParent_Jx* hand = manager->qV_DragAndDropParent.Get())
                hand->Qv_methodsLineModeRaycast();
    return HandHit(myLayer);
}
