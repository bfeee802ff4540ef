/*
 * Registers the component with its behaviour base and no fields.
 */
#include "puzzles/framework/editor_manipulate_2d_texture_jx.h"

#include "engine/core/reflect.h"

VREX_REFLECT(EditorManipulate2DTexture_Jx) {
    t.Base<engine::Behaviour>();
}
