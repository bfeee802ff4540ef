#pragma once
// Designer events at the start and end of a grab; a stun trigger on the object is switched
// off a while after it is let go.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"

class EventsOnGrabItem : public engine::Behaviour {
public:
    engine::EventList grabStart;
    engine::EventList grabEnd;

    void OnRigidbodyDrag();
    void OnRigidbodyRelease();
    void DisableTriggerObject();
};
