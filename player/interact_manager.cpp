#include "player/interact_manager.h"

#include "engine/core/reflect.h"

VREX_REFLECT(InteractManager) {
    t.Base<engine::Behaviour>();
    t.Field("inUse", &InteractManager::inUse);
    t.Field("isHeld", &InteractManager::isHeld);
    t.Method("CrosshairVisible", &InteractManager::CrosshairVisible);
}
