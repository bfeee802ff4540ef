#pragma once
// Where an antagonist that chased the player calms down: the road protects from its kind again.

#include "engine/core/behaviour.h"

namespace engine {
class Collider;
}
class SafeAreaRoad;

class AngerReset : public engine::Behaviour {
public:
    engine::Handle<engine::Collider> player;
    engine::Handle<SafeAreaRoad> roadCollider;

    void OnTriggerEnter(engine::Collider& other) override;
};
