#include "flow/new_game_manager.h"

#include "engine/core/reflect.h"
#include "framework/constants.h"

VREX_REFLECT(NewGameManager) {
    t.Base<engine::Behaviour>();
}

void NewGameManager::Start() {
    Constants::isPlayerInvisible = false;
    Constants::SetPlayerDeadCount(0);
}
