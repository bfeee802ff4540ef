#include "flow/trigger_objective.h"

#include "engine/core/reflect.h"
#include "flow/objective_manager.h"

VREX_REFLECT(TriggerObjective) {
    t.Base<engine::Behaviour>();
    t.Field("triggerType", &TriggerObjective::triggerType);
    t.Field("objectiveID", &TriggerObjective::objectiveID);
    t.Field("newObjectiveID", &TriggerObjective::newObjectiveID);
    t.Method("UseObject", &TriggerObjective::UseObject);
}

[[maybe_unused]] static const bool registeredTriggerType =
    engine::RegisterEnum<TriggerObjective::TriggerType>(
        {{"NewObjective", TriggerObjective::TriggerType::NewObjective},
         {"CompleteObjective", TriggerObjective::TriggerType::CompleteObjective},
         {"CompleteAndNew", TriggerObjective::TriggerType::CompleteAndNew}});

void TriggerObjective::UseObject() {
    // Fires once: a second use or pick-up must not give an objective again.
    if (isTriggered) return;
    ObjectiveManager* objectives = ObjectiveManager::Instance();
    if (!objectives) return;
    isTriggered = true;
    switch (triggerType) {
    case TriggerType::NewObjective:
        objectives->AddObjective(objectiveID);
        break;
    case TriggerType::CompleteObjective:
        objectives->CompleteObjective(objectiveID);
        break;
    case TriggerType::CompleteAndNew:
        objectives->CompleteObjective(objectiveID);
        objectives->AddObjective(newObjectiveID);
        break;
    }
}
