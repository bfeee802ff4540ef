/*
 * Stores each press or drag in eventData over the one before. A release is not handled, so the
 * last event stays readable. Start takes the rim image from its own object, replacing a value set
 * through the field.
 */
#include "puzzles/framework/virtual_controller_jx.h"

#include "engine/core/reflect.h"
#include "engine/ui/image.h"

using V = VirtualController_Jx;

VREX_REFLECT(VirtualController_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("backgroundImage", &V::backgroundImage);
    t.Field("virtualCenter", &V::virtualCenter);
    t.Field("inputVector", &V::inputVector);
}

void V::Start() {
    backgroundImage = GetComponent<engine::Image>();
}

void V::OnPointerDown(engine::PointerEventData& data) {
    eventData = data;
}

void V::OnDrag(engine::PointerEventData& data) {
    eventData = data;
}
