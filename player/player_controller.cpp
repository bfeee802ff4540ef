#include "player/player_controller.h"

#include "engine/core/reflect.h"

VREX_REFLECT(PlayerController) {
    t.Base<engine::Behaviour>();
    t.Field("controllable", &PlayerController::controllable);
}
