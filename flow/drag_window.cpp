/*
 * Turns pointer events into selecting and moving a control in the layout editor. A press brings
 * the copy to the front and makes it the one UICustomization edits, and a drag moves its rect with
 * the highlight on. The handlers work through dragRectTransform, which Awake fills when it is
 * unset, and do nothing while it is empty.
 */
#include "flow/drag_window.h"

#include "engine/core/reflect.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "flow/tutorial_manager.h"
#include "flow/ui_customization.h"
#include "framework/constants.h"

VREX_REFLECT(DragWindow) {
    t.Base<engine::Behaviour>();
    t.Field("dragRectTransform", &DragWindow::dragRectTransform);
    t.Field("canvas", &DragWindow::canvas);
    t.Field("index", &DragWindow::index);
    t.Field("LockIndexValue", &DragWindow::LockIndexValue);
    t.Field("isLockAcnhorPosition", &DragWindow::isLockAcnhorPosition);
}

void DragWindow::Awake() {
    if (!dragRectTransform)
        if (engine::Transform* parent = transform().Parent())
            dragRectTransform.Reset(parent->gameObject().GetComponent<engine::RectTransform>());
    if (!canvas)
        for (engine::Transform* t = transform().Parent(); t && !canvas; t = t->Parent())
            canvas.Reset(t->gameObject().GetComponent<engine::Canvas>());
}

void DragWindow::OnPointerDown(engine::PointerEventData&) {
    engine::RectTransform* copy = dragRectTransform.Get();
    if (!copy) return;
    copy->transform().SetAsLastSibling();
    UICustomization* editor = UICustomization::Instance();
    if (!editor) return;
    editor->index = index;
    // The sliders take over the copy's present scale and opacity without notifying, so that
    // selecting a window does not count as an edit.
    if (auto* size = editor->buttonSize.Get()) size->SetValueWithoutNotify(copy->transform().LocalScale().x);
    if (auto* opacity = editor->transparency.Get())
        if (copy->transform().ChildCount() > 1)
            if (auto* image = copy->transform().GetChild(1)->gameObject().GetComponent<engine::Image>())
                opacity->SetValueWithoutNotify(image->color.a);
}

// The order of the copy's children matters: child 0 is the highlight, and OnPointerDown reads the
// opacity from the image on child 1.
void DragWindow::ShowHighlight(bool on) {
    engine::RectTransform* copy = dragRectTransform.Get();
    if (copy && copy->transform().ChildCount() > 0) copy->transform().GetChild(0)->gameObject().SetActive(on);
}

void DragWindow::OnBeginDrag(engine::PointerEventData&) {
    ShowHighlight(true);
}

void DragWindow::OnEndDrag(engine::PointerEventData&) {
    ShowHighlight(false);
}

void DragWindow::OnDrag(engine::PointerEventData& eventData) {
    engine::RectTransform* copy = dragRectTransform.Get();
    if (!copy) return;
    const engine::Canvas* c = canvas.Get();
    // Pointer movement is divided by the canvas scale: at a scaleFactor of 2, a delta of 10 moves
    // the rect by 5. Without a canvas or a positive factor the delta is used as it is.
    const float scale = c && c->scaleFactor > 0 ? c->scaleFactor : 1.0f;
    engine::Vector2 position = copy->anchoredPosition + eventData.delta / scale;
    if (isLockAcnhorPosition && position.y < static_cast<float>(LockIndexValue))
        position.y = static_cast<float>(LockIndexValue);
    copy->SetAnchoredPosition(position);
    if (!Constants::IsTutorialComplete())
        if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->NextTutorial(7, 1.5f);
}
