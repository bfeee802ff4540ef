/*
 * Registers the tag string and its behaviour base with reflection.
 */
#include "player/custom_tag.h"

#include "engine/core/reflect.h"

VREX_REFLECT(CustomTag) {
    t.Base<engine::Behaviour>();
    t.Field("Tag", &CustomTag::Tag);
}
