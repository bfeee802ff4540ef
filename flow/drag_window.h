#pragma once
// The handle of one draggable copy in the layout editor: selecting it, dragging it about.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

class DragWindow : public engine::Behaviour,
                   public engine::IPointerDownHandler,
                   public engine::IBeginDragHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
public:
    // The copy that moves; the parent's rect when empty.
    engine::Handle<engine::RectTransform> dragRectTransform;
    // The first canvas up the parents when empty.
    engine::Handle<engine::Canvas> canvas;
    int index = 0;
    // The lowest vertical position allowed while isLockAcnhorPosition is set.
    int LockIndexValue = 0;
    bool isLockAcnhorPosition = false;

    void Awake() override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void ShowHighlight(bool on);
};
