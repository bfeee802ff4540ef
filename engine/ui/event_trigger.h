#pragma once
// Designer-wired pointer events: each list runs when its event reaches this object, so an
// on-screen control can call a script's method on press, release or drag without code of its
// own. Other handlers on the same object receive the event first when they come first.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/ui/event_handlers.h"

namespace engine {

class EventTrigger : public Behaviour,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IDragHandler {
public:
    EventList onPointerDown;
    EventList onPointerUp;
    EventList onDrag;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
};

} // namespace engine
