#include "player/item_switcher.h"

#include "engine/core/reflect.h"

VREX_REFLECT(ItemSwitcher) {
    t.Base<engine::Behaviour>();
    t.Method("DisableItems", &ItemSwitcher::DisableItems);
}

void ItemSwitcher::DisableItems() {
    ++disableItemsCalls;
}
