#pragma once
// An antagonist. Only what the framework and the noise sources reach is here.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class ZombieBehaviour : public engine::Behaviour {
public:
    // How far away a noise still draws this antagonist.
    float attractionDistance = 10;
    // The object whose noise it goes to look at; empty when none.
    engine::Handle<engine::GameObject> LastSoundObject;
};
