/*
 * Casts one ray through the engine's physics and reports the object that owns the hit collider.
 * `hit` is written only on success, so a miss leaves its earlier content.
 */
#include "puzzles/framework/puzzle_physics.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

bool PuzzleRaycast(const engine::Vector3& origin, const engine::Vector3& direction, float maxDistance,
                   std::optional<int> layerMask, PuzzleHit& hit) {
    engine::RaycastHit h;
    if (!engine::Physics::Raycast(origin, direction, h, maxDistance, layerMask)) return false;
    engine::Collider* c = h.collider();
    if (!c) return false;
    hit.object = &c->gameObject();
    return true;
}
