/*
 * Switches a character's control on and off and drives its movement component. While active, each
 * fixed step runs the movement controller once; switching also shows or hides the on-screen stick
 * when the puzzle manager is not set to desktop inputs.
 */
#include "puzzles/framework/character_jx.h"

#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "puzzles/framework/character_movement_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/virtual_controller_jx.h"

VREX_REFLECT(Character_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("charaMovement", &Character_Jx::charaMovement);
    t.Field("b_DesktopInputs", &Character_Jx::b_DesktopInputs);
    t.Field("b_Joystick", &Character_Jx::b_Joystick);
    t.Field("b_IsActivated", &Character_Jx::b_IsActivated);
    t.Field("mouseWaitUnitlFirstMouseMove", &Character_Jx::mouseWaitUnitlFirstMouseMove);
    t.Method("bool_ActivateCharacter", &Character_Jx::bool_ActivateCharacter);
    t.Method("bool_DeactivateCharacter", &Character_Jx::bool_DeactivateCharacter);
}

void Character_Jx::Start() {
    if (b_DesktopInputs) engine::Input::ResetInputAxes();
    // A movement component on the same object replaces the one set in the field; without one, the
    // field keeps its value.
    if (auto* own = GetComponent<characterMovement_Jx>()) charaMovement = own;
}

void Character_Jx::FixedUpdate() {
    if (characterMovement_Jx* movement = charaMovement.Get(); movement && b_IsActivated)
        movement->charaGeneralMovementController();
}

void Character_Jx::ShowCameraStick(bool show) {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    characterMovement_Jx* movement = charaMovement.Get();
    if (!manager || manager->b_DesktopInputs || !movement) return;
    VirtualController_Jx* stick = movement->mobileToystickController.Get();
    if (!stick) return;
    // The stick's parent object is switched, not the stick itself, so everything else under that
    // parent appears and disappears with it.
    if (engine::Transform* parent = stick->transform().Parent()) parent->gameObject().SetActive(show);
}

// Returning true with no parameter lets a method list use this as a step that is done after one
// call.
bool Character_Jx::bool_ActivateCharacter() {
    b_IsActivated = true;
    ShowCameraStick(true);
    return true;
}

bool Character_Jx::bool_DeactivateCharacter() {
    b_IsActivated = false;
    ShowCameraStick(false);
    return true;
}
