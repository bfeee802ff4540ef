/*
 * Exposes the per-item record to reflection under its own field names; it has no base type to
 * register.
 */
#include "player/custom_item_data.h"

#include "engine/core/reflect.h"

VREX_REFLECT(CustomItemData) {
    t.Field("itemTag", &CustomItemData::itemTag);
    t.Field("storedValue", &CustomItemData::storedValue);
    t.Field("storedTexPath", &CustomItemData::storedTexPath);
    t.Field("canUse", &CustomItemData::canUse);
    t.Field("canCombine", &CustomItemData::canCombine);
}
