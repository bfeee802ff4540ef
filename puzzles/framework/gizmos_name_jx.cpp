/*
 * Registers the sphere marker's size as its one reflected field.
 */
#include "puzzles/framework/gizmos_name_jx.h"

#include "engine/core/reflect.h"

VREX_REFLECT(gizmosName_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("Size", &gizmosName_Jx::Size);
}
