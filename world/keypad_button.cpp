/*
 * Hands its number to the keypad on the parent object each time the key is used. Start must have
 * found that keypad; without one, a use does nothing.
 */
#include "world/keypad_button.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "world/keypad.h"

VREX_REFLECT(KeypadButton) {
    t.Base<engine::Behaviour>();
    t.Field("number", &KeypadButton::number);
    t.Field("keypad", &KeypadButton::keypad);
    t.Method("UseObject", &KeypadButton::UseObject);
}

void KeypadButton::Start() {
    if (engine::Transform* parent = transform().Parent())
        keypad.Reset(parent->gameObject().GetComponent<Keypad>());
    if (!keypad) engine::Log::Error("[KeypadButton] " + gameObject().Name() + ": its parent has no keypad");
}

// Once access is granted, the keys go dead, delete and confirm included.
void KeypadButton::UseObject() {
    Keypad* pad = keypad.Get();
    if (pad && !pad->m_accessGranted) pad->InsertCode(number);
}
