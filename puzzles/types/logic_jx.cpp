/*
 * Registers a logic piece's type, axis and parent handle for reflection by name.
 */
#include "puzzles/types/logic_jx.h"

#include "engine/core/reflect.h"

VREX_REFLECT(Logic_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("i_LogicType", &Logic_Jx::i_LogicType);
    t.Field("i_AxisType", &Logic_Jx::i_AxisType);
    t.Field("theParent", &Logic_Jx::theParent);
}
