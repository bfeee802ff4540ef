/*
 * Moves a picture piece with the pointer and puts it into a slot at the end. parentAftrDrag links
 * the steps: the begin step stores the old slot there, a JumbledPicSlot may overwrite it on a
 * drop, and the end step settles the piece in whichever it names.
 */
#include "world/jumbled_pic_piece.h"

#include "engine/core/reflect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"

VREX_REFLECT(JumbledPicPiece) {
    t.Base<engine::Behaviour>();
    t.Field("parentAftrDrag", &JumbledPicPiece::parentAftrDrag);
}

void JumbledPicPiece::OnBeginDrag(engine::PointerEventData&) {
    engine::Log::Info("Begin drag");
    parentAftrDrag = transform().Parent();
    // Moved to the root as last sibling, the piece is drawn over its former neighbours.
    transform().SetParent(&transform().Root());
    transform().SetAsLastSibling();
    // The piece follows the pointer: the slot beneath, not the piece, must take the drop.
    TakesPointer(false);
}

void JumbledPicPiece::OnDrag(engine::PointerEventData& eventData) {
    engine::Log::Info("   drag");
    const engine::Vector3 at = transform().Position();
    // Shifts by pointer minus current position: from (100, 50) to a pointer at (130, 60) adds (30,
    // 10).
    if (auto* rect = GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition(rect->anchoredPosition + eventData.position - engine::Vector2(at.x, at.y));
    else
        transform().SetPosition({eventData.position.x, eventData.position.y, at.z});
}

void JumbledPicPiece::OnEndDrag(engine::PointerEventData&) {
    engine::Log::Info("  End drag");
    if (engine::Transform* slot = parentAftrDrag.Get()) {
        transform().SetParent(slot);
        if (auto* rect = GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({0, 0});
        else
            transform().SetLocalPosition({0, 0, 0});
    }
    TakesPointer(true);
}

void JumbledPicPiece::TakesPointer(bool on) {
    for (auto* g : gameObject().GetComponentsInChildren<engine::Graphic>(true))
        g->raycastTarget = on;
}
