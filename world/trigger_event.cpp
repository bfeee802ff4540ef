#include "world/trigger_event.h"

#include "engine/core/reflect.h"
#include "engine/physics/collider.h"

VREX_REFLECT(TriggerEvent) {
    t.Base<engine::Behaviour>();
    t.Field("Mode", &TriggerEvent::Mode);
    t.Field("triggerEvent", &TriggerEvent::triggerEvent);
    t.Field("isPlayed", &TriggerEvent::isPlayed);
}

[[maybe_unused]] static const bool registeredModes = engine::RegisterEnum<TriggerEvent::modes>(
    {{"Once", TriggerEvent::modes::Once}, {"MoreTimes", TriggerEvent::modes::MoreTimes}});

void TriggerEvent::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || isPlayed) return;
    // Marked first: a call of the list may bring the player out and in again at once.
    isPlayed = true;
    triggerEvent.Invoke();
}

void TriggerEvent::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().CompareTag("Player") && isPlayed && Mode == modes::MoreTimes) isPlayed = false;
}
