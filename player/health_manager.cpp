#include "player/health_manager.h"

#include "engine/core/reflect.h"
#include "flow/ads_manager.h"
#include "framework/vrex_game_manager.h"

VREX_REFLECT(HealthManager) {
    t.Base<engine::Behaviour>();
    t.Field("Health", &HealthManager::Health);
    t.Field("isDead", &HealthManager::isDead);
    t.Method("CheckReviveGameplay", &HealthManager::CheckReviveGameplay);
}

void HealthManager::ApplyDamage(float damage, int killerCode) {
    if (Health <= 0) return;
    Health -= damage;
    killer = killerCode;
}

void HealthManager::CheckReviveGameplay() {
    auto* gm = Vrex_GameManager::Instance();
    if (!gm) return;
    if (AdsManager::Instance()) AdsManager::LogEvent("Revive_Dialog_Show");
    if (engine::GameObject* offer = gm->RevivePanel.Get()) offer->SetActive(true);
}
