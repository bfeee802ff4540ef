/*
 * Replaces the renderer's whole material list with one uniformly drawn entry when the object
 * starts.
 */
#include "player/bullet_hole.h"

#include "engine/core/reflect.h"
#include "engine/render/mesh_renderer.h"

#include <random>

VREX_REFLECT(BulletHole) {
    t.Base<engine::Behaviour>();
    t.Field("BulletHoles", &BulletHole::BulletHoles);
}

void BulletHole::Start() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer || BulletHoles.empty()) return;
    static std::mt19937 generator{std::random_device{}()};
    // Both bounds are inclusive, so three materials give 0 to 2; the empty check above keeps size
    // minus one from wrapping.
    std::size_t pick = std::uniform_int_distribution<std::size_t>(0, BulletHoles.size() - 1)(generator);
    renderer->materials = {BulletHoles[pick]};
}
