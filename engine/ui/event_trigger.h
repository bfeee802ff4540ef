#pragma once
// Designer calls on the pointer events of its object: entering, leaving, pressing and
// releasing it. Clicks stay with the object's button.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler {
public:
    EventList pointerEnter;
    EventList pointerExit;
    EventList pointerDown;
    EventList pointerUp;

    void OnPointerEnter(PointerEventData&) override { pointerEnter.Invoke(); }
    void OnPointerExit(PointerEventData&) override { pointerExit.Invoke(); }
    void OnPointerDown(PointerEventData&) override { pointerDown.Invoke(); }
    void OnPointerUp(PointerEventData&) override { pointerUp.Invoke(); }
};

} // namespace engine
