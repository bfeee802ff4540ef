#pragma once
// Sets the game running at normal speed when its scene starts, whatever a paused scene before
// it left behind.
#include "engine/core/behaviour.h"

class DefaultTimeScale : public engine::Behaviour {
public:
    void Awake() override;
};
