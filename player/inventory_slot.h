#pragma once
// One slot of the inventory grid: what a touch or a click on it means (select, context menu,
// combine and item-select choices) and what a dropped item widget does there.

#include "player/item.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/ui/event_handlers.h"

class Inventory;
class InventoryItemData;

class InventorySlot : public engine::Behaviour,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler,
                      public engine::IPointerClickHandler,
                      public engine::IDropHandler {
public:
    int slotID = 0;
    engine::Handle<Inventory> inventory;
    Item slotItem = Item::Empty();
    engine::Handle<InventoryItemData> itemData;
    bool isItemSelect = false;
    bool isCombining = false;
    bool isCombinable = false;
    bool isSelected = false;
    bool contexVisible = false;
    bool isTriggered = false;
    engine::Handle<engine::GameObject> ShortcutObj;
    bool isPressed = false;
    bool slotEmpty = false;

    // Selects this slot.
    void IsClicked();
    void ResetSlotGraphic();

    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnDrop(engine::PointerEventData& eventData) override;

    // The widget among the slot's children, or none.
    InventoryItemData* FindWidget() const;
    bool Occupied() const;

private:
    void OccupiedStep(InventoryItemData& widget);
    void EmptyStep();
    void Tint(const engine::Color& color);
    void SetBackground(engine::Object* sprite);
    void SetFrame(engine::Object* sprite);
};
