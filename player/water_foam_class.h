#pragma once
// A floating body inside a water volume, with the foam emitter made for it.

#include "engine/core/game_object.h"
#include "engine/core/object.h"

namespace engine {
class ParticleSystem;
}

struct WaterFoamClass {
    engine::Handle<engine::GameObject> FoamObject;
    engine::Handle<engine::ParticleSystem> Foam;
};
