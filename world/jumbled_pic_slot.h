#pragma once
// A slot of the jumbled picture: a piece dropped on it settles here.

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"

class JumbledPicSlot : public engine::Behaviour, public engine::IDropHandler {
public:
    void OnDrop(engine::PointerEventData& eventData) override;
};
