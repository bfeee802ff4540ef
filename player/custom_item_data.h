#pragma once
// Per-instance item data carried from world items into slots, containers, drops and saves.

#include <string>

struct CustomItemData {
    std::string itemTag;
    std::string storedValue;
    std::string storedTexPath;
    bool canUse = true;
    bool canCombine = true;
};
