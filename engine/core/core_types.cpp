// Registers the core's own types, so data can name them and messages reach them.
#include "engine/core/reflect.h"
#include "engine/core/transform.h"

namespace engine {

VREX_REFLECT(GameObject) {
    t.Method("SetActive", &GameObject::SetActive);
}

VREX_REFLECT(Transform) {}

VREX_REFLECT(Behaviour) {}

} // namespace engine
