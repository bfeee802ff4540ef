#pragma once
// Removes its own object a set time after the scene starts it.
#include "engine/core/behaviour.h"

class DestroyAfter : public engine::Behaviour {
public:
    float destroyAfter = 10;

    void Start() override;
};
