/*
 * Registers the hold distance so that data can set it.
 */
#include "world/drag_distance.h"

#include "engine/core/reflect.h"

VREX_REFLECT(DragDistance) {
    t.Base<engine::Behaviour>();
    t.Field("dragDistance", &DragDistance::dragDistance);
}
