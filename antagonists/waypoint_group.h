#pragma once
// An antagonist's route: the children of its object, in hierarchy order.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

#include <vector>

namespace engine {
class Transform;
}

class WaypointGroup : public engine::Behaviour {
public:
    engine::Color color{1, 1, 1, 1};
    std::vector<engine::Handle<engine::Transform>> Waypoints;

    void Awake() override;
    void Update() override;
};
