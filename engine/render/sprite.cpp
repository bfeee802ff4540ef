/*
 * Registers a sprite's texture, pixel size, scale and pivot under the names used by reflection.
 */
#include "engine/render/sprite.h"

#include "engine/core/reflect.h"

namespace engine {

VREX_REFLECT(Sprite) {
    t.Field("texture", &Sprite::texture);
    t.Field("width", &Sprite::width);
    t.Field("height", &Sprite::height);
    t.Field("pixelsPerUnit", &Sprite::pixelsPerUnit);
    t.Field("pivot", &Sprite::pivot);
}

} // namespace engine
