#pragma once
// The player's slot inventory on the game-manager object. Only what the world objects call is
// here; the slots come with the inventory's own work.

#include "engine/core/behaviour.h"

#include <string>
#include <vector>

class Inventory : public engine::Behaviour {
public:
    // Whether some carried item has that database ID.
    bool CheckItemInventory(int ID) const;
    // Item-select mode: the player picks one of the highlighted items for `script`.
    void OnInventorySelect(const std::vector<int>& highlight, const std::vector<std::string>& tags,
                           engine::Component* script, const std::string& selectText,
                           const std::string& nullText);

    // Until the slots exist: the carried item IDs, and the last item-select request.
    std::vector<int> carriedIDs;
    struct SelectRequest {
        std::vector<int> highlight;
        std::vector<std::string> tags;
        engine::Handle<engine::Component> script;
        std::string selectText;
        std::string nullText;
    };
    SelectRequest lastSelect;
};
