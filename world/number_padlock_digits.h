#pragma once
// One wheel of a number padlock: a tap on it (while the padlock is examined) turns it a digit,
// and it eases round to its new place frame by frame.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "world/number_padlock.h"

class NumberPadlockDigits : public engine::Behaviour {
public:
    enum class RotateAround { X = 0, Y = 1, Z = 2 };

    engine::Handle<NumberPadlock> numberPadlock;
    NumberPadlock::DigitPrefix DigitPrefix = NumberPadlock::DigitPrefix::One;
    RotateAround rotateAround = RotateAround::X;
    engine::Vector3 nextDigitRot{0, 0, 0};
    engine::Vector3 euler{0, 0, 0};
    float velocity = 0;
    bool isUsable = true;

    void Interact();
    void Update() override;
};
