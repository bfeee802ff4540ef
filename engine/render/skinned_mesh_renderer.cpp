/*
 * Registers the off-screen update flag on top of the base renderer's fields.
 */
#include "engine/render/skinned_mesh_renderer.h"

#include "engine/core/reflect.h"

namespace engine {

VREX_REFLECT(SkinnedMeshRenderer) {
    t.Base<Renderer>();
    t.Field("updateWhenOffscreen", &SkinnedMeshRenderer::updateWhenOffscreen);
}

} // namespace engine
