/*
 * Exposes an act's objective list to reflection and renumbers it by position.
 */
#include "flow/objectives_scriptable.h"

#include "engine/core/reflect.h"

VREX_REFLECT(ObjectivesScriptable::Objective) {
    using O = ObjectivesScriptable::Objective;
    t.Field("shortName", &O::shortName);
    t.Field("objectiveText", &O::objectiveText);
    t.Field("completeCount", &O::completeCount);
    t.Field("objectiveID", &O::objectiveID);
    t.Field("showHint", &O::showHint);
}

VREX_REFLECT(ObjectivesScriptable) {
    t.Field("Objectives", &ObjectivesScriptable::Objectives);
}

// Old identifiers are overwritten: entries moved into the order 2, 0, 1 become 0, 1, 2, so a
// trigger holding an old number then means another entry.
void ObjectivesScriptable::Reseed() {
    for (std::size_t i = 0; i < Objectives.size(); ++i)
        Objectives[i].objectiveID = static_cast<int>(i);
}
