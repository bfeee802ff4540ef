#pragma once
// On every drop slot's sprite: the colour it starts with (clear unless set, so slots start
// invisible).

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class initRefPositionSprite_Jx : public engine::Behaviour {
public:
    engine::Color startColor{0, 0, 0, 0};

    void Awake() override;
};
