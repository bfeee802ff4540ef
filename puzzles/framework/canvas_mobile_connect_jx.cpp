/*
 * Connects the touch controls to the character by forwarding each event to the matching method of
 * its movement component. Every forwarder asks FindChararcter for the target first, so a character
 * that appears after Start is still picked up by the next event. While there is none, events are
 * dropped without a message.
 */
#include "puzzles/framework/canvas_mobile_connect_jx.h"

#include "engine/core/reflect.h"
#include "puzzles/framework/character_movement_jx.h"
#include "puzzles/framework/qv_various_methods_jx.h"
#include "puzzles/framework/virtual_controller_jx.h"

using C = canvasMobileConnect_Jx;

VREX_REFLECT(canvasMobileConnect_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("currentCharacter", &C::currentCharacter);
    t.Field("virtualJoystick", &C::virtualJoystick);
    t.Field("virtualJoystickLeftStickToMove", &C::virtualJoystickLeftStickToMove);
    t.Field("alwaysFindCharacter", &C::alwaysFindCharacter);
    t.Field("canvas_Mobile", &C::canvas_Mobile);
    t.Field("grp_LeftButtonsMove", &C::grp_LeftButtonsMove);
    t.Method("initializedCanvasMobile", &C::initializedCanvasMobile);
    t.Method("F_pointerDrag", &C::F_pointerDrag);
    t.Method("F_pointerUp", &C::F_pointerUp);
    t.Method("F_MoveForward", &C::F_MoveForward);
    t.Method("F_MoveBackward", &C::F_MoveBackward);
    t.Method("F_MoveLeft", &C::F_MoveLeft);
    t.Method("F_MoveRight", &C::F_MoveRight);
    t.Method("F_StopMoving", &C::F_StopMoving);
    t.Method("F_pointerDrag_MoveWithLeftStick", &C::F_pointerDrag_MoveWithLeftStick);
    t.Method("F_pointerUp_MoveWithLeftStick", &C::F_pointerUp_MoveWithLeftStick);
    t.Method("displayMainMenu", &C::displayMainMenu);
}

void C::Start() {
    initializedCanvasMobile();
}

// The scene is searched only while no character is held and alwaysFindCharacter is on; the result
// is kept in the field for later calls. Null comes back when the search is off, finds no object
// named "Character", or finds one without the movement component.
characterMovement_Jx* C::FindChararcter() {
    if (!currentCharacter && alwaysFindCharacter)
        if (engine::GameObject* found = Qv_VariousMethods_Jx::SceneObject("Character"))
            currentCharacter = found->GetComponent<characterMovement_Jx>();
    return currentCharacter.Get();
}

// Hands over the sticks, then stops the movement and releases the pointer, so the character does
// not begin with input left held. Without a character nothing is set; finding one later through an
// event does not hand over the sticks, so this must be called again for that.
void C::initializedCanvasMobile() {
    characterMovement_Jx* character = FindChararcter();
    if (!character) return;
    character->mobileToystickController = virtualJoystick;
    character->mobileLeftJoystickToMove = virtualJoystickLeftStickToMove;
    character->StopMoving();
    character->pointerUp();
}

void C::F_pointerDrag() {
    if (auto* c = FindChararcter()) c->pointerDrag();
}
void C::F_pointerUp() {
    if (auto* c = FindChararcter()) c->pointerUp();
}
void C::F_MoveForward() {
    if (auto* c = FindChararcter()) c->MoveForward();
}
void C::F_MoveBackward() {
    if (auto* c = FindChararcter()) c->MoveBackward();
}
void C::F_MoveLeft() {
    if (auto* c = FindChararcter()) c->MoveLeft();
}
void C::F_MoveRight() {
    if (auto* c = FindChararcter()) c->MoveRight();
}
void C::F_StopMoving() {
    if (auto* c = FindChararcter()) c->StopMoving();
}
void C::F_pointerDrag_MoveWithLeftStick() {
    if (auto* c = FindChararcter()) c->pointerDrag_MoveWithLeftStick();
}
void C::F_pointerUp_MoveWithLeftStick() {
    if (auto* c = FindChararcter()) c->pointerUp_MoveWithLeftStick();
}
void C::displayMainMenu() {}
