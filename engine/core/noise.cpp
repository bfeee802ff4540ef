#include "engine/core/noise.h"

#include "engine/core/math.h"

#include <glm/gtc/noise.hpp>

namespace engine {

float PerlinNoise(float x, float y) {
    // GLM's noise spans about -1..1.
    return std::clamp(glm::perlin(glm::vec2(x, y)) * 0.5f + 0.5f, 0.0f, 1.0f);
}

} // namespace engine
