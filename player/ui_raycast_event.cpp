/*
 * Registers the hover flag under its name for reflection.
 */
#include "player/ui_raycast_event.h"

#include "engine/core/reflect.h"

VREX_REFLECT(UIRaycastEvent) {
    t.Base<engine::Behaviour>();
    t.Field("pointerEnter", &UIRaycastEvent::pointerEnter);
}
