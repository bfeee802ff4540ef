#pragma once
// The interaction ray. `inUse` set means the ray is not allowed to act.

#include "engine/core/behaviour.h"

class InteractManager : public engine::Behaviour {
public:
    bool inUse = false;
    // The grab tool holds an object.
    bool isHeld = false;
    bool crosshairVisible = true;

    void CrosshairVisible(bool state) { crosshairVisible = state; }
};
