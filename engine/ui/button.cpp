/*
 * Turns a left click into a run of onClick, and makes Press callable through reflection.
 */
#include "engine/ui/button.h"

#include "engine/core/reflect.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

VREX_REFLECT(engine::Button) {
    t.Base<Selectable>();
    t.Field("onClick", &Button::onClick);
    t.Method("Press", &Button::Press);
}

void Button::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    Press();
}

void Button::Press() {
    // Checked here, not in OnPointerClick, so direct calls obey it too.
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
}

} // namespace engine
