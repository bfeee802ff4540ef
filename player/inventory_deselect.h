#pragma once
// The inventory's background: a click beside the slots clears the selection.

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"

class Inventory;

class InventoryDeselect : public engine::Behaviour, public engine::IPointerClickHandler {
public:
    engine::Handle<Inventory> inventory;

    void Start() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
};
