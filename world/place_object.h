#pragma once
// A socket of the lab for an object other than a cell: placing it opens the puzzle it belongs to.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <vector>

class PlaceObject : public engine::Behaviour {
public:
    int puzzleIndex = 0;
    std::vector<engine::Handle<engine::GameObject>> emmissionObj;
    engine::Handle<engine::GameObject> puzzleObj;

    void Awake() override;
    void Active();
    void Deactivate();

private:
    void SwitchPuzzle(bool on);
};
