#pragma once
// One row of the container panel: a stored stack, shown with its icon, title and count. A click
// holds (selects) it; take-back acts on the held row.

#include "player/item.h"

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"

namespace engine {
class Image;
class Text;
} // namespace engine
class Inventory;
class InventoryContainer;

class ContainerItem : public engine::Behaviour,
                      public engine::IPointerClickHandler,
                      public engine::IPointerDownHandler,
                      public engine::IPointerEnterHandler,
                      public engine::IPointerExitHandler {
public:
    engine::Handle<Inventory> inventory;
    engine::Handle<engine::Image> background;
    engine::Handle<InventoryContainer> inventoryContainer;
    CustomItemData customData;
    Item item = Item::Empty();
    int amount = 0;
    engine::Handle<engine::Image> ItemSprite;
    engine::Handle<engine::Text> ItemTitle;
    engine::Handle<engine::Text> ItemCount;
    engine::Color NormalColor{1, 1, 1, 1};
    engine::Color HoverColor{1, 1, 1, 1};
    engine::Color PressedColor{1, 1, 1, 1};
    engine::Color HoldColor{1, 1, 1, 1};
    engine::Color fadeColor{1, 1, 1, 1};
    bool hold = false;

    bool IsSelected() const { return hold; }
    void Deselect();

    void Awake() override;
    void Update() override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;

    // The row's texts as the frame step writes them.
    void Refresh();
};
