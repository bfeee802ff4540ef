#pragma once
// One key of a keypad: 0 to 9 type a digit, 10 deletes, 11 confirms.

#include "engine/core/behaviour.h"

class Keypad;

class KeypadButton : public engine::Behaviour {
public:
    int number = 0;
    engine::Handle<Keypad> keypad;

    void Start() override;
    void UseObject();
};
