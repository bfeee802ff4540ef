#pragma once
// The completion relay of a kit puzzle: when the puzzle's light turns on, the house hears of it
// through an event, a glow and a lasting stored flag.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"

#include <vector>

class PuzzleCompleteManager : public engine::Behaviour {
public:
    int puzzleIndex = 0;
    std::vector<engine::Handle<engine::GameObject>> emmissionObj;
    engine::EventList OnAwake;
    engine::EventList OnComplete;

    // Invoke OnComplete, glow on, store "Puzzle" + index = 1. Runs again on every light-on.
    void _CompeleteStatus();
    void ChangeEmmission(bool power);
};
