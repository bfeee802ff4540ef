/*
 * Registers MissionCreator for reflection with engine::Behaviour as base and no fields added.
 */
#include "puzzles/lines/mission_creator.h"

#include "engine/core/reflect.h"

namespace Weftpath {

VREX_REFLECT(MissionCreator) {
    t.Base<engine::Behaviour>();
}

} // namespace Weftpath
