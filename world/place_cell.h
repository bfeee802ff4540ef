#pragma once
// A socket of the lab that takes a power cell from the inventory and remembers that it holds it.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"

#include <vector>

class Inventory;

class PlaceCell : public engine::Behaviour {
public:
    int puzzleIndex = 0;
    int inventorykey = 0;
    std::vector<engine::Handle<engine::GameObject>> emmissionObj;
    engine::EventList OnActivate;
    engine::EventList OnDeactivate;
    engine::Handle<Inventory> inventory;

    void Awake() override;
    void Active();
    void Deactivate();
};
