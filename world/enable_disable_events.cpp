/*
 * Forwards the engine's enable and disable callbacks to two event lists, each run in full, with no
 * state of its own.
 */
#include "world/enable_disable_events.h"

#include "engine/core/reflect.h"

VREX_REFLECT(EnableDisableEvents) {
    t.Base<engine::Behaviour>();
    t.Field("OnEnableEvent", &EnableDisableEvents::OnEnableEvent);
    t.Field("OnDisableEvent", &EnableDisableEvents::OnDisableEvent);
}

void EnableDisableEvents::OnEnable() {
    OnEnableEvent.Invoke();
}

void EnableDisableEvents::OnDisable() {
    OnDisableEvent.Invoke();
}
