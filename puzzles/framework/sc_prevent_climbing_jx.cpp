/*
 * Exposes the climbing flag to reflection by name; no behaviour runs here.
 */
#include "puzzles/framework/sc_prevent_climbing_jx.h"

#include "engine/core/reflect.h"

VREX_REFLECT(scPreventClimbing_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("b_preventClimbing", &scPreventClimbing_Jx::b_preventClimbing);
}
