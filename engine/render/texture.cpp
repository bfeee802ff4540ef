/*
 * Registers the texture size once; Texture2D takes it from its base.
 */
#include "engine/render/texture.h"

#include "engine/core/reflect.h"

namespace engine {

VREX_REFLECT(Texture) {
    t.Field("width", &Texture::width);
    t.Field("height", &Texture::height);
}

VREX_REFLECT(Texture2D) {
    t.Base<Texture>();
}

} // namespace engine
