#include "framework/floating_icon_manager.h"

#include "engine/core/reflect.h"

VREX_REFLECT(FloatingIconManager) {
    t.Base<engine::Behaviour>();
    t.Method("SetAllIconsVisible", &FloatingIconManager::SetAllIconsVisible);
}
