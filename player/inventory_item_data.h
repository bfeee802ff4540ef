#pragma once
// The item widget inside an occupied slot: its item, amount, slot and custom data. It is the
// record of what the slot carries, and can be dragged onto another slot.

#include "player/item.h"

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"

#include <string>

namespace engine {
class Text;
}
class Inventory;

class InventoryItemData : public engine::Behaviour,
                          public engine::IBeginDragHandler,
                          public engine::IDragHandler,
                          public engine::IEndDragHandler {
public:
    Item item = Item::Empty();
    int itemID = -1;
    std::string itemTitle;
    int m_amount = 0;
    int slotID = -1;
    int shortKey = -1;
    CustomItemData customData;
    bool selected = false;
    bool isCombining = false;
    bool isDisabled = false;
    engine::Handle<engine::Text> textAmount;
    engine::Handle<Inventory> inventory;
    engine::Vector2 offset{0, 0};
    bool itemDrag = false;

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;

    // Writes the amount into the slot's amount text as the widget shows it.
    void ShowAmount();
};
