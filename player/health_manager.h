#pragma once
// The player's health. Antagonists treat the player as absent while `isDead` is set.

#include "engine/core/behaviour.h"

class HealthManager : public engine::Behaviour {
public:
    bool isDead = false;
};
