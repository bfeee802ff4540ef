/*
 * Registers the component's text field by name with the engine's reflection.
 */
#include "puzzles/framework/qv_check_tag_jx.h"

#include "engine/core/reflect.h"

VREX_REFLECT(Qv_CheckTag_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("_Tag", &Qv_CheckTag_Jx::_Tag);
}
