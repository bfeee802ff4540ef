#include "engine/ui/color_picker.h"

#include "engine/core/reflect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Hue in turns (0 to 1) at full saturation and brightness. (GLM's colour-space helpers need the
// rgba member names, which this build's GLM configuration leaves out.)
Color FromHue(float hue, float alpha) {
    auto channel = [hue](float offset) {
        const float k = std::fmod(offset + hue * 6.0f, 6.0f);
        return 1.0f - std::clamp(std::min(k, 4.0f - k), 0.0f, 1.0f);
    };
    return Color(channel(5), channel(3), channel(1), alpha);
}
} // namespace

VREX_REFLECT(engine::ColorPicker) {
    t.Base<Selectable>();
    t.Field("color", &ColorPicker::color);
    t.Field("onValueChanged", &ColorPicker::onValueChanged);
}

void ColorPicker::OnPointerDown(PointerEventData& eventData) {
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    Pick(eventData.position);
}

void ColorPicker::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    Pick(eventData.position);
}

void ColorPicker::Pick(Vector2 screenPoint) {
    RectTransform& rt = RectOf(gameObject());
    rt.Apply();
    const Rect r = rt.GetRect();
    if (r.width <= 0) return;
    const Vector2 local(transform().InverseTransformPoint({screenPoint, 0}));
    const float along = std::clamp((local.x - r.x) / r.width, 0.0f, 1.0f);
    // A full turn of hue would wrap the right edge back to red; the edge keeps the last hue.
    color = FromHue(along * (359.0f / 360.0f), color.a);
    onValueChanged.Invoke(color);
}

} // namespace engine
