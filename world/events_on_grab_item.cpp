/*
 * Runs one event list when a drag starts and another on release, then switches off a stun trigger
 * two seconds after the release. The trigger is looked up only at that moment, on this object and
 * everything below it.
 */
#include "world/events_on_grab_item.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/reflection.h"

VREX_REFLECT(EventsOnGrabItem) {
    using E = EventsOnGrabItem;
    t.Base<engine::Behaviour>();
    t.Field("grabStart", &E::grabStart);
    t.Field("grabEnd", &E::grabEnd);
    t.Method("OnRigidbodyDrag", &E::OnRigidbodyDrag);
    t.Method("OnRigidbodyRelease", &E::OnRigidbodyRelease);
    t.Method("DisableTriggerObject", &E::DisableTriggerObject);
}

void EventsOnGrabItem::OnRigidbodyDrag() {
    grabStart.Invoke();
}

void EventsOnGrabItem::OnRigidbodyRelease() {
    grabEnd.Invoke();
    // Dropping the pending call restarts the wait: releases at 0 s and 1.5 s switch the trigger
    // off at 3.5 s, not at 2 s.
    CancelInvoke("DisableTriggerObject");
    Invoke("DisableTriggerObject", 2);
}

namespace {
// The antagonists' interaction trigger is reached by name, so the world does not depend on
// which antagonist abilities are built.
engine::GameObject* StunTrigger(engine::GameObject& o) {
    // The type is tested before the value, so a missing or non-integer itemType is no match and
    // the search goes on into the children.
    if (engine::Component* trigger = o.GetComponent("NPCIntraction"))
        if (auto type = engine::GetFieldJson(*trigger, "itemType");
            type && type->is_number_integer() && *type == 3)
            return &o;
    // Depth first, ending at the first match, so at most one object is switched off per call.
    for (engine::Transform* child : o.transform().Children())
        if (engine::GameObject* found = StunTrigger(child->gameObject())) return found;
    return nullptr;
}
} // namespace

void EventsOnGrabItem::DisableTriggerObject() {
    if (engine::GameObject* trigger = StunTrigger(gameObject())) trigger->SetActive(false);
}
