#pragma once
// A designer event raised on an item's first examination and on its pick-up.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"

class ItemEvent : public engine::Behaviour {
public:
    engine::EventList InteractEvent;
    // A designer switch: set, the event never fires.
    bool eventExecuted = false;

    void DoEvent();
};
