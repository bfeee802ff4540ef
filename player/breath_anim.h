#pragma once
// Keeps a breathing clip playing and fades it to a still clip while "Fire2" is held.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

#include <string>

namespace engine {
class Animation;
}

class BreathAnim : public engine::Behaviour {
public:
    engine::Handle<engine::Animation> anim;
    std::string breathAnim = "Breath";
    std::string idleAnim = "BreathIdle";

    void Update() override;
};
