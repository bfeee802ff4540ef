#pragma once
// The one physics cast the puzzle rays need, in a header of its own: the physics and the
// camera headers each define their own ray type and can't meet in one source file.

#include "engine/core/math.h"

#include <optional>

namespace engine {
class GameObject;
}

struct PuzzleHit {
    engine::GameObject* object = nullptr; // the collider's own object
};

// The nearest collider along the ray, triggers included; the default layers without a mask.
bool PuzzleRaycast(const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance,
                   std::optional<int> layerMask, PuzzleHit& hit);
