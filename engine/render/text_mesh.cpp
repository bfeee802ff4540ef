/*
 * Registers the text, its colour and its two size values on top of the behaviour's fields.
 */
#include "engine/render/text_mesh.h"

#include "engine/core/reflect.h"

namespace engine {

VREX_REFLECT(TextMesh) {
    t.Base<Behaviour>();
    t.Field("text", &TextMesh::text);
    t.Field("color", &TextMesh::color);
    t.Field("fontSize", &TextMesh::fontSize);
    t.Field("characterSize", &TextMesh::characterSize);
}

} // namespace engine
