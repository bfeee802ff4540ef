#include "world/item_event.h"

#include "engine/core/reflect.h"

VREX_REFLECT(ItemEvent) {
    t.Base<engine::Behaviour>();
    t.Field("OnEvent", &ItemEvent::OnEvent);
    t.Field("eventExecuted", &ItemEvent::eventExecuted);
    t.Method("DoEvent", &ItemEvent::DoEvent);
}

void ItemEvent::DoEvent() {
    if (eventExecuted) return;
    OnEvent.Invoke();
}
