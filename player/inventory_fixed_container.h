#pragma once
// A place that opens the shared store the inventory keeps: every such object shows the same
// stacks, with no capacity.

#include "engine/core/behaviour.h"

#include <string>

class InventoryFixedContainer : public engine::Behaviour {
public:
    std::string ContainerName;

    void UseObject();
};
