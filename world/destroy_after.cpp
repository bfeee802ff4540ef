/*
 * Schedules the destruction of its whole game object, reading destroyAfter once, in Start.
 */
#include "world/destroy_after.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

VREX_REFLECT(DestroyAfter) {
    t.Base<engine::Behaviour>();
    t.Field("destroyAfter", &DestroyAfter::destroyAfter);
}

void DestroyAfter::Start() {
    engine::Destroy(&gameObject(), destroyAfter);
}
