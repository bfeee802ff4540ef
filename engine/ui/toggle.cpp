/*
 * A left click takes the same path as a script's SetIsOn: store the state, update the graphic,
 * then tell the listeners, who so find both already changed.
 */
#include "engine/ui/toggle.h"

#include "engine/core/reflect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

VREX_REFLECT(engine::Toggle) {
    t.Base<Selectable>();
    t.Field("isOn", &Toggle::isOn);
    t.Field("graphic", &Toggle::graphic);
    t.Field("onValueChanged", &Toggle::onValueChanged);
    t.Method("SetIsOn", &Toggle::SetIsOn);
}

void Toggle::SetIsOn(bool on) {
    if (isOn == on) return;
    isOn = on;
    ShowGraphic();
    onValueChanged.Invoke(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowGraphic();
}

// Scene data can set isOn directly through its field, so the graphic is matched to it here.
void Toggle::Start() {
    ShowGraphic();
}

void Toggle::OnPointerClick(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    SetIsOn(!isOn);
}

void Toggle::ShowGraphic() {
    // Only alpha is written, so the tint stays as it was.
    if (Graphic* g = graphic.Get()) g->color.a = isOn ? 1.0f : 0.0f;
}

} // namespace engine
