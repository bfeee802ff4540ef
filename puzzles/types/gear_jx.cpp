/*
 * Registers the gear holder's two types and its parent object for reflection.
 */
#include "puzzles/types/gear_jx.h"

#include "engine/core/reflect.h"

VREX_REFLECT(Gear_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("i_GearType", &Gear_Jx::i_GearType);
    t.Field("i_AxisType", &Gear_Jx::i_AxisType);
    t.Field("theParent", &Gear_Jx::theParent);
}
