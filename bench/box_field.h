#pragma once
// A level's worth of static boxes on a floor, spread so that a box stands on every 100 square
// metres whatever their number: a query or a move near the middle meets about the same boxes
// at every size, and only a cost that grows with the whole world shows.

#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"

#include <cmath>
#include <random>

namespace bench {

inline void BuildBoxField(int boxes, unsigned seed = 7) {
    using namespace engine;
    const float half = 5.0f * std::sqrt(static_cast<float>(boxes));
    auto* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({2 * half + 20, 1, 2 * half + 20});
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> pos(-half, half), size(0.5f, 2);
    for (int i = 0; i < boxes; ++i) {
        auto* go = GameObject::Create("Box");
        const Vector3 s(size(rng), size(rng), size(rng));
        go->transform().SetPosition({pos(rng), s.y / 2, pos(rng)});
        go->AddComponent<BoxCollider>()->SetSize(s);
    }
}

} // namespace bench
