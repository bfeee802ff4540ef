/*
 * Scrolls a content rect behind a view by moving the content's transform. Drags, the wheel and the
 * normalized setters all end in MoveContent, which drops the axes that are switched off, limits
 * the move, and then reports the new normalized position to the listeners. Positions are compared
 * through ScreenRect, so both rects are laid out before they are measured.
 */
#include "engine/ui/scroll_rect.h"

#include "engine/core/reflect.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

#include <algorithm>

namespace engine {

VREX_REFLECT(engine::ScrollRect) {
    t.Base<Behaviour>();
    t.Field("content", &ScrollRect::content);
    t.Field("viewport", &ScrollRect::viewport);
    t.Field("horizontal", &ScrollRect::horizontal);
    t.Field("vertical", &ScrollRect::vertical);
    t.Field("scrollSensitivity", &ScrollRect::scrollSensitivity);
    t.Field("onValueChanged", &ScrollRect::onValueChanged);
}

RectTransform* ScrollRect::View() {
    if (RectTransform* v = viewport.Get()) return v;
    return &RectOf(gameObject());
}

Vector2 ScrollRect::NormalizedPosition() {
    RectTransform* c = content.Get();
    if (!c) return {0, 0};
    Rect view = View()->ScreenRect();
    Rect r = c->ScreenRect();
    // The distance the content can travel. Content 300 wide in a view of 100 has room 200; with
    // its left edge 50 before the view's, the position is 0.25. An axis without room reads 0.
    Vector2 room = r.Size() - view.Size();
    Vector2 out(0);
    for (int i = 0; i < 2; ++i)
        out[i] = room[i] <= 0 ? 0 : std::clamp((view.Min()[i] - r.Min()[i]) / room[i], 0.0f, 1.0f);
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
    RectTransform* c = content.Get();
    if (!c) return;
    Rect view = View()->ScreenRect();
    Rect r = c->ScreenRect();
    Vector2 room = glm::max(r.Size() - view.Size(), Vector2(0));
    Vector2 wantMin = view.Min() - glm::clamp(p, Vector2(0), Vector2(1)) * room;
    MoveContent(wantMin - r.Min());
}

void ScrollRect::SetVerticalNormalizedPosition(float v) {
    SetNormalizedPosition({NormalizedPosition().x, v});
}

void ScrollRect::SetHorizontalNormalizedPosition(float v) {
    SetNormalizedPosition({v, NormalizedPosition().y});
}

void ScrollRect::MoveContent(Vector2 delta) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) delta.x = 0;
    if (!vertical) delta.y = 0;
    if (delta == Vector2(0)) return;
    Rect view = View()->ScreenRect();
    Rect r = c->ScreenRect();
    // Kept inside the view: content smaller than the view stays at its start.
    for (int i = 0; i < 2; ++i) {
        // With a view from 0 to 100 and content 300 long, the content's min may lie from -200 to
        // 0. The swap is needed because std::clamp requires lo <= hi.
        float lo = view.Max()[i] - r.Size()[i], hi = view.Min()[i];
        if (lo > hi) std::swap(lo, hi);
        delta[i] = std::clamp(r.Min()[i] + delta[i], lo, hi) - r.Min()[i];
    }
    // The move goes through the Transform, and Apply reads it back into the anchored position
    // before listeners run.
    c->transform().SetPosition(c->transform().Position() + Vector3(delta, 0));
    c->Apply();
    onValueChanged.Invoke(NormalizedPosition());
}

void ScrollRect::OnBeginDrag(PointerEventData&) {}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    if (!IsActiveAndEnabled()) return;
    MoveContent(eventData.delta);
}

void ScrollRect::OnEndDrag(PointerEventData&) {}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActiveAndEnabled()) return;
    // The wheel moves the content up for a positive scroll, as a page scrolls.
    MoveContent(-eventData.scrollDelta * scrollSensitivity);
}

} // namespace engine
