/*
 * Reflects MeshRenderer through its Renderer base, adding no fields.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/core/reflect.h"

namespace engine {

VREX_REFLECT(MeshRenderer) {
    t.Base<Renderer>();
}

} // namespace engine
