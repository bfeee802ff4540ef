/*
 * Finds the game manager, by its singleton if initialised and otherwise by searching the runtime,
 * and switches HUD objects. Manager() can return null, so callers must check.
 */
#include "world/game_manager_hud.h"

#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "framework/vrex_game_manager.h"

Vrex_GameManager* GameManagerHud::Manager() {
    if (Vrex_GameManager::IsInitialized()) return Vrex_GameManager::Instance();
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    return rt ? rt->FindObjectOfType<Vrex_GameManager>(true) : nullptr;
}

void GameManagerHud::SetActive(engine::GameObject* hudObject, bool on) {
    if (hudObject) hudObject->SetActive(on);
}
