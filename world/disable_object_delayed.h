#pragma once
// Switches its own object off a set time after each time it is switched on.
#include "engine/core/behaviour.h"

class DisableObjectDelayed : public engine::Behaviour {
public:
    float duration = 0;

    void OnEnable() override;

private:
    engine::Routine DisableLater();
};
