#pragma once
// A volume in the objective list panel that hides or shows the inner parts of the rows passing
// through it.

#include "engine/core/behaviour.h"

class ObjectiveUIOptimizer : public engine::Behaviour {
public:
    bool onTriggerEnterStatus = false;

    void OnTriggerEnter(engine::Collider& other) override;
};
