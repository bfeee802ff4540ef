#pragma once
// A burst of stars over a finished level.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace Weftpath {

class StarsEffect : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> starsEffectTemplate;
    float starEffectZPosition = 0;

    void CreateStarsEffect();
};

} // namespace Weftpath
