#pragma once
// The loading spinner: turns while `isSpinning`, also while the game's time is stopped.

#include "engine/core/behaviour.h"

class Spinner : public engine::Behaviour {
public:
    bool isSpinning = true;
    // Degrees a second.
    float speed = 180;

    void Update() override;
};
