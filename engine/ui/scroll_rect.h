#pragma once
// A view onto a larger content rect, moved by dragging or by the scroll wheel.

#include "engine/core/event_list.h"
#include "engine/ui/event_handlers.h"

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {

class RectTransform;

class ScrollRect : public Behaviour,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler {
public:
    Handle<RectTransform> content;
    Handle<RectTransform> viewport; // this object's rect when empty
    bool horizontal = true;
    bool vertical = true;
    float scrollSensitivity = 1;
    Event<Vector2> onValueChanged;

    // 0 to 1 on each axis: 0 the left and bottom end, 1 the right and top end.
    Vector2 NormalizedPosition();
    void SetNormalizedPosition(Vector2 p);
    float VerticalNormalizedPosition() { return NormalizedPosition().y; }
    void SetVerticalNormalizedPosition(float v);
    float HorizontalNormalizedPosition() { return NormalizedPosition().x; }
    void SetHorizontalNormalizedPosition(float v);

    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

private:
    RectTransform* View();
    void MoveContent(Vector2 delta);
};

} // namespace engine
