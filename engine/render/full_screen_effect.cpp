/*
 * Registers the effect's material with reflection, on top of the Behaviour fields.
 */
#include "engine/render/full_screen_effect.h"

#include "engine/core/reflect.h"

namespace engine {

VREX_REFLECT(FullScreenEffect) {
    t.Base<Behaviour>();
    t.Field("material", &FullScreenEffect::material);
}

} // namespace engine
