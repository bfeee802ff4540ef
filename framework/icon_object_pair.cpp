/*
 * Registers the pair's two handles by name, with no base type.
 */
#include "framework/icon_object_pair.h"

#include "engine/core/reflect.h"

VREX_REFLECT(IconObjectPair) {
    t.Field("FollowObject", &IconObjectPair::FollowObject);
    t.Field("Icon", &IconObjectPair::Icon);
}
