#pragma once
// Selects the held item.

#include "engine/core/behaviour.h"

class ItemSwitcher : public engine::Behaviour {
public:
    // Puts away whatever is held; the death panel calls it.
    void DisableItems();

    // Puts the held item away (true) or brings it back (false).
    void FreeHands(bool free);
    bool handsFreed = false;

    // How often DisableItems ran; the full switcher replaces this with its own state.
    int disableItemsCalls = 0;
};
