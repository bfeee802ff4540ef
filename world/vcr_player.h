#pragma once
// The tape player: asks the player for a video tape and takes the one chosen.

#include "engine/core/behaviour.h"
#include "player/i_item_select.h"

#include <string>
#include <vector>

class VCRPlayer : public engine::Behaviour, public IItemSelect {
public:
    // The item database ID of a video tape.
    int tapeItemID = -1;
    // The custom tags of the tapes this player knows.
    std::vector<std::string> tapeTags;
    bool hasTape = false;
    CustomItemData insertedTape;

    void UseObject();
    void OnItemSelect(int ID, CustomItemData data) override;
};
