#include "world/item_event.h"

#include "engine/core/reflect.h"

VREX_REFLECT(ItemEvent) {
    t.Base<engine::Behaviour>();
    t.Field("InteractEvent", &ItemEvent::InteractEvent);
    // The name scenes written before the item's own event gave it.
    t.Field("OnEvent", &ItemEvent::InteractEvent);
    t.Field("eventExecuted", &ItemEvent::eventExecuted);
    t.Method("DoEvent", &ItemEvent::DoEvent);
}

void ItemEvent::DoEvent() {
    if (eventExecuted) return;
    InteractEvent.Invoke();
}
