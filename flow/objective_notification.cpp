/*
 * Switches parts of one list row: the tick, which is only ever turned on here, and the row's first
 * two children.
 */
#include "flow/objective_notification.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"

VREX_REFLECT(ObjectiveNotification) {
    t.Base<engine::Behaviour>();
    t.Field("checkbox", &ObjectiveNotification::checkbox);
    t.Method("CompleteObjective", &ObjectiveNotification::CompleteObjective);
    t.Method("SetDataStatus", &ObjectiveNotification::SetDataStatus);
}

void ObjectiveNotification::CompleteObjective() {
    if (engine::Image* tick = checkbox.Get()) tick->SetEnabled(true);
}

void ObjectiveNotification::SetDataStatus(bool status) {
    engine::Transform& row = transform();
    // The child count also bounds the loop, so a row with one child switches just that one; a
    // third child is never touched.
    for (int i = 0; i < 2 && i < row.ChildCount(); ++i)
        row.GetChild(i)->gameObject().SetActive(status);
}
