/*
 * Registers the raw image's texture and uv rectangle, by name, for reflection.
 */
#include "engine/ui/raw_image.h"

#include "engine/core/reflect.h"

namespace engine {

VREX_REFLECT(engine::RawImage) {
    t.Base<Graphic>();
    t.Field("texture", &RawImage::texture);
    t.Field("uvRect", &RawImage::uvRect);
}

} // namespace engine
