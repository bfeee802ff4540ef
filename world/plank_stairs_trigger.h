#pragma once
// Where a carried plank becomes a built stair.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class PlankStairsTrigger : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> placedPlanks;

    void OnTriggerEnter(engine::Collider& other) override;
};
