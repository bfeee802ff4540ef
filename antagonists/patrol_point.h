#pragma once
// A place an antagonist searches when it loses the player there. Its steps run before the
// antagonists' in each frame, and `InTrigger` lasts for that one frame.

#include "engine/core/behaviour.h"

#include <string>

class PatrolPoint : public engine::Behaviour {
public:
    float radius = 1;
    std::string PlayerTag = "Player";
    std::string ZombieTag;
    bool InTrigger = false;
    bool zombieInTrigger = false;

    void Update() override;
    void LateUpdate() override;
};
