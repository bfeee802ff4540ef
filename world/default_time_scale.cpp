/*
 * Sets the global time scale to 1 once, in Awake.
 */
#include "world/default_time_scale.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"

VREX_REFLECT(DefaultTimeScale) {
    t.Base<engine::Behaviour>();
}

void DefaultTimeScale::Awake() {
    engine::Time::SetTimeScale(1);
}
