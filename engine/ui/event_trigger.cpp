#include "engine/ui/event_trigger.h"

#include "engine/core/reflect.h"

VREX_REFLECT(engine::EventTrigger) {
    t.Base<engine::Behaviour>();
    t.Field("pointerEnter", &engine::EventTrigger::pointerEnter);
    t.Field("pointerExit", &engine::EventTrigger::pointerExit);
    t.Field("pointerDown", &engine::EventTrigger::pointerDown);
    t.Field("pointerUp", &engine::EventTrigger::pointerUp);
}
