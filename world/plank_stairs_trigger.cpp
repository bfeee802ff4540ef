/*
 * Swaps a plank that enters the trigger for the prepared stair object.
 */
#include "world/plank_stairs_trigger.h"

#include "engine/core/reflect.h"
#include "engine/physics/collider.h"

VREX_REFLECT(PlankStairsTrigger) {
    t.Base<engine::Behaviour>();
    t.Field("placedPlanks", &PlankStairsTrigger::placedPlanks);
}

void PlankStairsTrigger::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& plank = other.gameObject();
    // Matches part of the name, so "PlankPlaced (1)" counts too; other colliders are ignored.
    if (plank.Name().find("PlankPlaced") == std::string::npos) return;
    plank.SetActive(false);
    if (engine::GameObject* stair = placedPlanks.Get()) stair->SetActive(true);
}
