#include "player/health_manager.h"

#include "engine/core/reflect.h"

VREX_REFLECT(HealthManager) {
    t.Base<engine::Behaviour>();
    t.Field("isDead", &HealthManager::isDead);
}
