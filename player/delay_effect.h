#pragma once
// Lets this object (the held-item holder) trail a little behind look movements.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class DelayEffect : public engine::Behaviour {
public:
    float amount = 0.02f;
    float maxAmount = 0.03f;
    float smooth = 3;
    engine::Vector3 def{0, 0, 0};
    // The examine manager clears it while an object is examined.
    bool isEnabled = false;

    void Start() override;
    void Update() override;
};
