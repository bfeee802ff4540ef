#pragma once
// A sample scene's way back: as soon as the scene begins it loads the first scene of the game.

#include "engine/core/behaviour.h"

class Qv_Demo_Jx : public engine::Behaviour {
public:
    void Start() override;
};
