#pragma once
// A room or hiding place where no antagonist finds the player.

#include "engine/core/behaviour.h"

class SafeArea : public engine::Behaviour {
public:
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
