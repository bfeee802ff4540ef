#pragma once
// One collider of an antagonist's skeleton: weapon hits on it reach the antagonist's health.

#include "engine/core/behaviour.h"

class NPCHealth;

class NPCBodyPart : public engine::Behaviour {
public:
    engine::Handle<NPCHealth> health;

    void ApplyDamage(int damage);
};
