#pragma once
// Wakes the story character once both act-4 puzzles are done.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/routine.h"

#include <string>

class ActivateTobboAI : public engine::Behaviour {
public:
    std::string key;
    engine::EventList OnComplete;

    void Try();
    engine::Routine WaitAndComplete();
};
