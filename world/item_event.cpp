#include "world/item_event.h"

#include "engine/core/reflect.h"

VREX_REFLECT(ItemEvent) {
    t.Base<engine::Behaviour>();
    t.Field("InteractEvent", &ItemEvent::InteractEvent);
    t.Field("eventExecuted", &ItemEvent::eventExecuted);
    t.Method("DoEvent", &ItemEvent::DoEvent);
}

void ItemEvent::DoEvent() {
    if (eventExecuted) return;
    InteractEvent.Invoke();
}
