/*
 * Registers the sprite, tint, flips and sorting order, on top of the fields every renderer has.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/reflect.h"

namespace engine {

VREX_REFLECT(SpriteRenderer) {
    t.Base<Renderer>();
    t.Field("sprite", &SpriteRenderer::sprite);
    t.Field("color", &SpriteRenderer::color);
    t.Field("flipX", &SpriteRenderer::flipX);
    t.Field("flipY", &SpriteRenderer::flipY);
    t.Field("sortingOrder", &SpriteRenderer::sortingOrder);
}

} // namespace engine
