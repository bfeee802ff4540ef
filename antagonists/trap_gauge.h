#pragma once
// A trap that snaps what walks into it to its centre.

#include "engine/core/behaviour.h"

namespace engine {
class Collider;
class Transform;
} // namespace engine

class TrapGauge : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> centerPosition;

    void OnTriggerEnter(engine::Collider& other) override;
};
