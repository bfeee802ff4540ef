#pragma once
// Hands an object to the mesh exploder: the exploder is moved to the object's centre and
// breaks there. The exploder here is a breakable prop's chunk kick.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class destruction;

class Explostion : public engine::Behaviour {
public:
    engine::Handle<destruction> exploder;

    void Explode(engine::GameObject* hitObject);
};
