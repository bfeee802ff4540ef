#include "world/jumbled_pic_piece.h"

#include "engine/core/reflect.h"
#include "engine/ui/graphic.h"
#include "engine/ui/pointer_event_data.h"

VREX_REFLECT(JumbledPicPiece) {
    t.Base<engine::Behaviour>();
    t.Field("parentAftrDrag", &JumbledPicPiece::parentAftrDrag);
}

void JumbledPicPiece::OnBeginDrag(engine::PointerEventData&) {
    engine::Log::Info("Begin drag");
    parentAftrDrag = transform().Parent();
    transform().SetParent(&transform().Root());
    transform().SetAsLastSibling();
    // The piece follows the pointer: the slot beneath, not the piece, must take the drop.
    TakesPointer(false);
}

void JumbledPicPiece::OnDrag(engine::PointerEventData& eventData) {
    engine::Log::Info("   drag");
    transform().SetPosition({eventData.position.x, eventData.position.y, transform().Position().z});
}

void JumbledPicPiece::OnEndDrag(engine::PointerEventData&) {
    engine::Log::Info("  End drag");
    if (engine::Transform* slot = parentAftrDrag.Get()) {
        transform().SetParent(slot);
        transform().SetLocalPosition({0, 0, 0});
    }
    TakesPointer(true);
}

void JumbledPicPiece::TakesPointer(bool on) {
    for (auto* g : gameObject().GetComponentsInChildren<engine::Graphic>(true))
        g->raycastTarget = on;
}
