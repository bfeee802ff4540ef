#pragma once
// A breakable prop: a hit swaps it for its broken version.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class destruction : public engine::Behaviour {
public:
    // The broken version, put where the prop stood.
    engine::Handle<engine::GameObject> destroyedVersion;
    bool isBroken = false;

    // The damage sent with the message does not matter: any hit breaks the prop.
    void ApplyDamage();
};
