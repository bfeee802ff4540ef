/*
 * Runs one event list when a collider enters and another when it leaves, after Allowed has checked
 * its tag. Nothing is remembered between calls, so several colliders inside each raise their own
 * events.
 */
#include "world/trigger_events.h"

#include "engine/core/reflect.h"
#include "engine/physics/collider.h"

#include <algorithm>

VREX_REFLECT(TriggerEvents) {
    t.Base<engine::Behaviour>();
    t.Field("allowedTags", &TriggerEvents::allowedTags);
    t.Field("EnterEvent", &TriggerEvents::EnterEvent);
    t.Field("ExitEvent", &TriggerEvents::ExitEvent);
}

bool TriggerEvents::Allowed(const engine::Collider& other) const {
    const std::string& tag = other.gameObject().Tag();
    // Tags must match exactly, and an empty list lets nothing through.
    return std::find(allowedTags.begin(), allowedTags.end(), tag) != allowedTags.end();
}

void TriggerEvents::OnTriggerEnter(engine::Collider& other) {
    if (!Allowed(other)) return;
    engine::Log::Info("TriggerEvents '" + gameObject().Name() + "': entered by " + other.gameObject().Name());
    EnterEvent.Invoke();
}

void TriggerEvents::OnTriggerExit(engine::Collider& other) {
    if (!Allowed(other)) return;
    engine::Log::Info("TriggerEvents '" + gameObject().Name() + "': left by " + other.gameObject().Name());
    ExitEvent.Invoke();
}
