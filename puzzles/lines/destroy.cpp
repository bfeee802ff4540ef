/*
 * Schedules the removal of its own object from Start, passing time as the delay.
 */
#include "puzzles/lines/destroy.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

namespace Weftpath {

VREX_REFLECT(Destroy) {
    t.Base<engine::Behaviour>();
    t.Field("time", &Destroy::time);
}

void Destroy::Start() {
    // The qualifier is needed because plain Destroy names this class here.
    engine::Destroy(&gameObject(), time);
}

} // namespace Weftpath
