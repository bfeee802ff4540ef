/*
 * Registers the designer's method entries, so that their target, method choice and stored
 * arguments can be reached by name.
 */
#include "puzzles/framework/editor_methods_list_jx.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/reflect.h"

// The outer type adds no fields; the data sits in the nested entry, which components hold in
// vectors.
VREX_REFLECT(EditorMethodsList_Jx) {
    t.Base<engine::Behaviour>();
}

VREX_REFLECT(EditorMethodsList_Jx::MethodsList) {
    using M = EditorMethodsList_Jx::MethodsList;
    t.Field("obj", &M::obj);
    t.Field("scriptRef", &M::scriptRef);
    t.Field("indexScript", &M::indexScript);
    t.Field("indexMethod", &M::indexMethod);
    t.Field("methodInfoName", &M::methodInfoName);
    t.Field("intValue", &M::intValue);
    t.Field("floatValue", &M::floatValue);
    t.Field("stringValue", &M::stringValue);
    t.Field("objValue", &M::objValue);
    t.Field("audioValue", &M::audioValue);
}
