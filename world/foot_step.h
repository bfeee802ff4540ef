#pragma once
// A trail of footprints that light up one after another, leading the player on; it starts again
// from the first footprint each time it is switched on.
#include "engine/core/behaviour.h"

#include <vector>

namespace engine {
class Renderer;
class Texture;
} // namespace engine

class FootStep : public engine::Behaviour {
public:
    float delay = 3;
    int footStepIndex = 0;
    std::vector<engine::Handle<engine::Renderer>> renderers;

    void OnEnable() override;

private:
    engine::Routine Trail();
    void Light(int index, bool lit);
};
