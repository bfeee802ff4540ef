/*
 * Registers gizmosCube_Jx as the base and adds no field itself.
 */
#include "puzzles/framework/gizmos_pivot_jx.h"

#include "engine/core/reflect.h"

VREX_REFLECT(gizmosPivot_Jx) {
    t.Base<gizmosCube_Jx>();
}
