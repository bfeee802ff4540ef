#pragma once
// Designer calls on the pointer events of its object: entering, leaving, pressing, releasing
// and clicking it.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    EventList pointerEnter;
    EventList pointerExit;
    EventList pointerDown;
    EventList pointerUp;
    EventList pointerClick;

    void OnPointerEnter(PointerEventData&) override { pointerEnter.Invoke(); }
    void OnPointerExit(PointerEventData&) override { pointerExit.Invoke(); }
    void OnPointerDown(PointerEventData&) override { pointerDown.Invoke(); }
    void OnPointerUp(PointerEventData&) override { pointerUp.Invoke(); }
    void OnPointerClick(PointerEventData&) override { pointerClick.Invoke(); }
};

} // namespace engine
