/*
 * Passes each pointer event on to the matching listener list and reflects the five lists as
 * fields. The event data is dropped on the way, so a listener learns that the event happened but
 * not where or by which pointer.
 */
#include "engine/ui/event_trigger.h"

#include "engine/core/reflect.h"

namespace engine {

VREX_REFLECT(engine::EventTrigger) {
    t.Base<Behaviour>();
    t.Field("onPointerEnter", &EventTrigger::onPointerEnter);
    t.Field("onPointerExit", &EventTrigger::onPointerExit);
    t.Field("onPointerDown", &EventTrigger::onPointerDown);
    t.Field("onPointerUp", &EventTrigger::onPointerUp);
    t.Field("onDrag", &EventTrigger::onDrag);
}

void EventTrigger::OnPointerEnter(PointerEventData&) {
    onPointerEnter.Invoke();
}
void EventTrigger::OnPointerExit(PointerEventData&) {
    onPointerExit.Invoke();
}
void EventTrigger::OnPointerDown(PointerEventData&) {
    onPointerDown.Invoke();
}
void EventTrigger::OnPointerUp(PointerEventData&) {
    onPointerUp.Invoke();
}
// Runs for each drag event, so one drag can call the listeners many times.
void EventTrigger::OnDrag(PointerEventData&) {
    onDrag.Invoke();
}

} // namespace engine
