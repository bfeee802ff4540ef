#pragma once
// Designer-wired pointer events: each list runs when its event reaches this object, so an
// on-screen control or a menu button can call a script's method on enter, leave, press,
// release or drag without code of its own. Clicks stay with the object's button. Other
// handlers on the same object receive the event first when they come first.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class EventTrigger : public Behaviour,
                     public IPointerEnterHandler,
                     public IPointerExitHandler,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IDragHandler {
public:
    EventList onPointerEnter;
    EventList onPointerExit;
    EventList onPointerDown;
    EventList onPointerUp;
    EventList onDrag;

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
};

} // namespace engine
