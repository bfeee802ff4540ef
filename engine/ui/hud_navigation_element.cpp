/*
 * Registers the element's base and its marker text, by name, for reflection.
 */
#include "engine/ui/hud_navigation_element.h"

#include "engine/core/reflect.h"

VREX_REFLECT(engine::HUDNavigationElement) {
    t.Base<engine::Behaviour>();
    t.Field("indicatorText", &engine::HUDNavigationElement::indicatorText);
}
