#pragma once
// A piece of the jumbled picture, dragged on screen from slot to slot.

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"

class JumbledPicPiece : public engine::Behaviour,
                        public engine::IBeginDragHandler,
                        public engine::IDragHandler,
                        public engine::IEndDragHandler {
public:
    engine::Handle<engine::Transform> parentAftrDrag;

    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

private:
    void TakesPointer(bool on);
};
