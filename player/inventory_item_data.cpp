/*
 * Drives the item widget: it refreshes the amount text of its slot and lets the pointer drag it
 * between slots. While itemDrag is set the widget hangs above the grid and Update does nothing,
 * but slotID still names its home. A slot's OnDrop may change slotID during the drag, and
 * OnEndDrag places the widget on whichever slot it names then. The slots set isDisabled in combine
 * mode, which keeps a drag from starting.
 */
#include "player/inventory_item_data.h"

#include "player/inventory.h"
#include "player/inventory_slot.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

VREX_REFLECT(InventoryItemData) {
    using W = InventoryItemData;
    t.Base<engine::Behaviour>();
    t.Field("itemID", &W::itemID);
    t.Field("itemTitle", &W::itemTitle);
    t.Field("m_amount", &W::m_amount);
    t.Field("slotID", &W::slotID);
    t.Field("shortKey", &W::shortKey);
    t.Field("customData", &W::customData);
    t.Field("selected", &W::selected);
    t.Field("isCombining", &W::isCombining);
    t.Field("isDisabled", &W::isDisabled);
    t.Field("itemDrag", &W::itemDrag);
}

namespace {
// Expects the slot's first child to be a frame and the frame's first child to carry the text;
// returns null if either is absent.
engine::Text* SlotAmountText(engine::Transform* slot) {
    if (!slot || slot->ChildCount() == 0) return nullptr;
    engine::Transform* frame = slot->GetChild(0);
    if (frame->ChildCount() == 0) return nullptr;
    return frame->GetChild(0)->gameObject().GetComponent<engine::Text>();
}
void PlaceOn(engine::GameObject& widget, engine::Transform& slot) {
    widget.transform().SetParent(&slot, false);
    if (auto* rect = widget.GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
    widget.transform().SetPosition(slot.Position());
}
} // namespace

void InventoryItemData::Start() {
    if (!inventory) inventory.Reset(Inventory::IsInitialized() ? Inventory::Instance() : nullptr);
    if (engine::Transform* parent = transform().Parent()) transform().SetPosition(parent->Position());
}

void InventoryItemData::ShowAmount() {
    // A dragged widget's parent is not a slot, so its slot is found by slotID instead.
    engine::Transform* slot = itemDrag && inventory ? nullptr : transform().Parent();
    if (Inventory* inv = inventory.Get(); inv && !slot)
        if (InventorySlot* home = inv->SlotAt(slotID)) slot = &home->transform();
    engine::Text* text = SlotAmountText(slot);
    textAmount.Reset(text);
    if (!text) return;
    const bool always = item.itemType == ItemType::Weapon || item.itemType == ItemType::Bullets;
    // One normal item shows no number and three show 3, while a weapon shows even 0 or 1.
    text->SetText(always || m_amount > 1 ? std::to_string(m_amount) : std::string());
}

void InventoryItemData::Update() {
    if (itemDrag) return;
    ShowAmount();
    itemTitle = item.Title;
    itemID = item.ID;
}

void InventoryItemData::OnDisable() {
    if (selected)
        if (Inventory* inv = inventory.Get()) inv->Deselect(slotID);
}

void InventoryItemData::OnBeginDrag(engine::PointerEventData& eventData) {
    Inventory* inv = inventory.Get();
    if (item.ID == -1 || isDisabled || !inv) return;
    itemDrag = true;
    const engine::Vector3 p = transform().Position();
    offset = eventData.position - engine::Vector2(p.x, p.y);
    // Above the grid: under the parent of the slot grid's container, at the same place on screen.
    engine::Transform* above = transform().Parent();
    // Climbs from the slot up to three steps: grid, container, the container's parent. It stops
    // early at the root.
    for (int i = 0; i < 3 && above && above->Parent(); ++i)
        above = above->Parent();
    transform().SetParent(above, true);
    // If the widget still caught raycasts, it would cover the slot under the pointer, which has to
    // receive the drop.
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = false;
    inv->DeselectSelected();
    inv->isDragging = true;
}

void InventoryItemData::OnDrag(engine::PointerEventData& eventData) {
    if (item.ID == -1 || isDisabled || !itemDrag) return;
    const engine::Vector3 p = transform().Position();
    transform().SetPosition({eventData.position.x, eventData.position.y, p.z});
}

void InventoryItemData::OnEndDrag(engine::PointerEventData&) {
    Inventory* inv = inventory.Get();
    if (isDisabled || !inv || !itemDrag) return;
    if (InventorySlot* home = inv->SlotAt(slotID)) PlaceOn(gameObject(), home->transform());
    if (auto* group = GetComponent<engine::CanvasGroup>()) group->blocksRaycasts = true;
    itemDrag = false;
    inv->DeselectSelected();
    inv->isDragging = false;
}
