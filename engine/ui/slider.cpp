/*
 * Maps a value between two limits to the anchors of a fill and a handle, and maps a pointer
 * position back to a value. Pointer input becomes a fraction of the slider's rect, then a value
 * through SetNormalizedValue. The value setters meet in Set, which clamps, stores, updates the
 * visuals and then notifies, in that order, so a listener finds the value and anchors already
 * current.
 */
#include "engine/ui/slider.h"

#include "engine/core/reflect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

[[maybe_unused]] static const bool directions =
    RegisterEnum<SliderDirection>({{"LeftToRight", SliderDirection::LeftToRight},
                                   {"RightToLeft", SliderDirection::RightToLeft},
                                   {"BottomToTop", SliderDirection::BottomToTop},
                                   {"TopToBottom", SliderDirection::TopToBottom}});

VREX_REFLECT(engine::Slider) {
    t.Base<Selectable>();
    t.Field("fillRect", &Slider::fillRect);
    t.Field("handleRect", &Slider::handleRect);
    t.Field("direction", &Slider::direction);
    t.Field("minValue", &Slider::minValue);
    t.Field("maxValue", &Slider::maxValue);
    t.Field("wholeNumbers", &Slider::wholeNumbers);
    t.Field("value", &Slider::value);
    t.Field("onValueChanged", &Slider::onValueChanged);
    t.Method("SetValue", &Slider::SetValue);
}

float Slider::Clamp(float v) const {
    // The limits may be given in either order; std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

bool Slider::Set(float v, bool notify) {
    float next = Clamp(v);
    // An unchanged value stops here, with no event, so a listener that sets the same value again
    // does not start a loop.
    if (next == value) return false;
    value = next;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
    return true;
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero. Reversed limits work: from 10 to 0, a value of 3 gives -7
    // / -10 = 0.7.
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float n) {
    SetValue(minValue + (maxValue - minValue) * std::clamp(n, 0.0f, 1.0f));
}

void Slider::SetMinValue(float v) {
    minValue = v;
    Set(value, true);
}

void Slider::SetMaxValue(float v) {
    maxValue = v;
    Set(value, true);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    // The base runs first, so the control is selected and marked as held before the value jumps to
    // the pointer.
    Selectable::OnPointerDown(eventData);
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    UpdateFromPointer(eventData.position);
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left || !IsInteractable()) return;
    UpdateFromPointer(eventData.position);
}

void Slider::UpdateFromPointer(Vector2 screenPoint) {
    RectTransform& rt = RectOf(gameObject());
    rt.Apply();
    Rect r = rt.GetRect();
    Vector2 local(transform().InverseTransformPoint({screenPoint, 0}));
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    float extent = horizontal ? r.width : r.height;
    if (extent <= 0) return;
    // The rect starts at r.x, not at 0, because the pivot is the origin. At width 200 and pivot
    // 0.5, r.x is -100, so a local x of 50 gives 0.75, or 0.25 once a reversed direction flips it.
    float n = horizontal ? (local.x - r.x) / r.width : (local.y - r.y) / r.height;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) n = 1 - n;
    SetNormalizedValue(n);
}

void Slider::UpdateVisuals() {
    float n = NormalizedValue();
    bool horizontal = direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    bool reversed = direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
    int axis = horizontal ? 0 : 1;
    if (RectTransform* fill = fillRect.Get()) {
        Vector2 lo = fill->anchorMin, hi = fill->anchorMax;
        // At n = 0.25 the fill spans 0 to 0.25, or 0.75 to 1 when reversed. The anchors of the
        // other axis keep their values.
        lo[axis] = reversed ? 1 - n : 0;
        hi[axis] = reversed ? 1 : n;
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 lo = handle->anchorMin, hi = handle->anchorMax;
        // Both anchors meet at one point, so the handle keeps its own length along the axis and
        // only its position follows the value.
        lo[axis] = hi[axis] = reversed ? 1 - n : n;
        handle->SetAnchors(lo, hi);
    }
}

} // namespace engine
