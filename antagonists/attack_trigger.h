#pragma once
// A volume that notes whether the player stands in it.

#include "engine/core/behaviour.h"

class AttackTrigger : public engine::Behaviour {
public:
    bool PlayerInTrigger = false;
    bool Enabled = true;

    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
