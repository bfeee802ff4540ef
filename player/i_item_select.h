#pragma once
// A world script that asks the player to choose a carried item.

#include "player/custom_item_data.h"

class IItemSelect {
public:
    virtual ~IItemSelect() = default;
    // Called once with the chosen item, already taken out of its slot.
    virtual void OnItemSelect(int ID, CustomItemData data) = 0;
};
