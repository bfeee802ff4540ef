#include "framework/vrex_game_manager.h"

#include "engine/core/reflect.h"

void Vrex_GameManager::OnReviveActPlayerSuccessful() {
    ++revivedCount;
}

VREX_REFLECT(Vrex_GameManager) {
    t.Base<engine::Behaviour>();
    t.Field("laughButton", &Vrex_GameManager::laughButton);
    t.Field("freezeButton", &Vrex_GameManager::freezeButton);
    t.Field("shockButton", &Vrex_GameManager::shockButton);
    t.Field("throwButton", &Vrex_GameManager::throwButton);
    t.Method("OnReviveActPlayerSuccessful", &Vrex_GameManager::OnReviveActPlayerSuccessful);
}
