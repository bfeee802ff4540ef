/*
 * Redirects a dropped piece by writing this slot into its parentAftrDrag, which the piece's
 * OnEndDrag reads, so the drop must come first.
 */
#include "world/jumbled_pic_slot.h"

#include "engine/core/reflect.h"
#include "engine/ui/pointer_event_data.h"
#include "world/jumbled_pic_piece.h"

VREX_REFLECT(JumbledPicSlot) {
    t.Base<engine::Behaviour>();
}

void JumbledPicSlot::OnDrop(engine::PointerEventData& eventData) {
    engine::GameObject* dropped = eventData.pointerDrag.Get();
    if (auto* piece = dropped ? dropped->GetComponent<JumbledPicPiece>() : nullptr)
        piece->parentAftrDrag = &transform();
}
