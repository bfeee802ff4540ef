#include "player/health_manager.h"

#include "engine/core/reflect.h"

VREX_REFLECT(HealthManager) {
    t.Base<engine::Behaviour>();
    t.Field("Health", &HealthManager::Health);
    t.Field("isDead", &HealthManager::isDead);
}

void HealthManager::ApplyDamage(float damage, int killerCode) {
    if (Health <= 0) return;
    Health -= damage;
    killer = killerCode;
}
