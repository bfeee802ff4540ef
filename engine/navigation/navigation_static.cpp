/*
 * Registers NavigationStatic with reflection as a Behaviour with no fields of its own.
 */
#include "engine/navigation/navigation_static.h"

#include "engine/core/reflect.h"

VREX_REFLECT(engine::NavigationStatic) {
    t.Base<engine::Behaviour>();
}
