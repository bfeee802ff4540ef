#pragma once
// A designer event that fires when its item is used or lifted for examination, once unless
// reset.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"

class ItemEvent : public engine::Behaviour {
public:
    engine::EventList OnEvent;
    bool eventExecuted = false;

    void DoEvent();
};
