#include "player/player_functions.h"

#include "engine/core/reflect.h"

VREX_REFLECT(PlayerFunctions) {
    t.Base<engine::Behaviour>();
}
