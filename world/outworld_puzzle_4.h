#pragma once
// The last gate of the house, to the final outer-world scene; once that is solved it only
// lights.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"

#include <vector>

class OutworldPuzzle_4 : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> emmissionObj;
    engine::EventList OnPuzzleSolve;

    void Awake() override;
    void InIt();

private:
    bool Solved();
};
