#include "player/item_switcher.h"

#include "engine/core/reflect.h"

VREX_REFLECT(ItemSwitcher) {
    t.Base<engine::Behaviour>();
    t.Method("DisableItems", &ItemSwitcher::DisableItems);
    t.Method("FreeHands", &ItemSwitcher::FreeHands);
}

void ItemSwitcher::DisableItems() {
    ++disableItemsCalls;
}

void ItemSwitcher::FreeHands(bool free) {
    handsFreed = free;
}
