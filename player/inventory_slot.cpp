/*
 * Runs one inventory slot: Update finds the item widget among its children and paints the slot as
 * occupied or empty. Pointer enter and exit only set flags; Update turns a new arrival into a
 * selection and keeps the context menu showing for it. IsClicked clears the selection of the slots
 * that hold a widget before marking its own. In combine mode isCombining blocks dragging, and
 * isCombinable marks a slot whose click completes the combination. OnDrop changes which slot a
 * widget belongs to through slotID, and the widget's OnEndDrag does the final placing.
 */
#include "player/inventory_slot.h"

#include "player/inventory.h"
#include "player/inventory_item_data.h"

#include "engine/core/reflect.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/pointer_event_data.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/tools.h"

#include <cmath>
#include <cstdlib>

VREX_REFLECT(InventorySlot) {
    using S = InventorySlot;
    t.Base<engine::Behaviour>();
    t.Field("slotID", &S::slotID);
    t.Field("isItemSelect", &S::isItemSelect);
    t.Field("isCombining", &S::isCombining);
    t.Field("isCombinable", &S::isCombinable);
    t.Field("isSelected", &S::isSelected);
    t.Field("contexVisible", &S::contexVisible);
    t.Field("isTriggered", &S::isTriggered);
    t.Field("isPressed", &S::isPressed);
    t.Field("slotEmpty", &S::slotEmpty);
}

namespace {
engine::GameObject* ChildObject(const engine::Transform& t, int index) {
    return index < t.ChildCount() ? &t.GetChild(index)->gameObject() : nullptr;
}
// The description's "{value}" in the item's own words: a number rounds to a whole one, halves
// to even; any other text stands as it is.
std::string ValueText(const std::string& stored) {
    char* end = nullptr;
    const double v = std::strtod(stored.c_str(), &end);
    // The whole text must be a number: "2.5" gives "2", "3.5" gives "4", and "7 left" stays. An
    // empty string needs its own test, as it would otherwise pass as 0.
    if (stored.empty() || end != stored.c_str() + stored.size() || !std::isfinite(v)) return stored;
    return std::to_string(static_cast<long long>(std::nearbyint(v)));
}
} // namespace

// The frame is child 0 of the slot. Within it, child 0 carries the amount text and child 1 is the
// shortcut badge.
void InventorySlot::Awake() {
    if (engine::GameObject* frame = ChildObject(transform(), 0))
        ShortcutObj.Reset(ChildObject(frame->transform(), 1));
}

// Finds nothing while the slot's widget is being dragged, since it then hangs above the grid; the
// slot is drawn empty meanwhile.
InventoryItemData* InventorySlot::FindWidget() const {
    for (engine::Transform* child : transform().Children())
        if (auto* w = child->gameObject().GetComponent<InventoryItemData>()) return w;
    return nullptr;
}

// The frame counts as one child, so a widget makes at least two. The answer relies on itemData,
// which is why Update resets that first.
bool InventorySlot::Occupied() const {
    return transform().ChildCount() > 1 && itemData;
}

void InventorySlot::Tint(const engine::Color& color) {
    if (auto* image = GetComponent<engine::Image>()) image->SetColor(color);
}

void InventorySlot::SetBackground(engine::Object* sprite) {
    if (auto* image = GetComponent<engine::Image>()) image->SetSprite(sprite);
}

void InventorySlot::SetFrame(engine::Object* sprite) {
    if (engine::GameObject* frame = ChildObject(transform(), 0))
        if (auto* image = frame->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

void InventorySlot::Update() {
    Inventory* inv = inventory.Get();
    if (!inv) return;
    InventoryItemData* widget = FindWidget();
    itemData.Reset(widget);
    slotItem = widget ? widget->item : Item::Empty();
    if (Occupied())
        OccupiedStep(*widget);
    else
        EmptyStep();
    engine::GameObject* menu = inv->contexMenu.Get();
    // Once the menu has been closed elsewhere, the flag must drop too, or the next arrival of the
    // pointer would toggle the menu off instead of opening it.
    if (!menu || !menu->ActiveSelf() || !isSelected) contexVisible = false;
    if (InventoryItemData* w = itemData.Get()) w->isCombining = isCombining;
}

void InventorySlot::OccupiedStep(InventoryItemData& widget) {
    Inventory& inv = *inventory;
    SetFrame(inv.slotItemOutline.Get());
    if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(true);
    slotEmpty = false;
    // Runs once per arrival, because isPressed stays set until the pointer leaves. Arriving again
    // at a slot whose menu is open closes the menu.
    if (isTriggered && !isPressed) {
        // In combine mode the pointer's arrival over a partner leaves the selection with the
        // first item, so that the partner's click combines instead of reselecting.
        if (!isCombining || isItemSelect) {
            inv.selectedSlotID = slotID;
            IsClicked();
            if (contexVisible) {
                inv.ShowContexMenu(false, nullptr, -1);
                contexVisible = false;
            } else {
                contexVisible = true;
            }
        }
        isPressed = true;
    }
    if (isSelected && contexVisible) {
        const bool storing = inv.isStoring;
        const Item& item = slotItem;
        if (item.useItemSwitcher) {
            // With nothing being stored, an item whose switcher is already selected gets false as
            // the fourth argument below, and one with another switcher gets true.
            const bool inHands = inv.selectedSwitcherID == item.useSwitcherID;
            inv.ShowContexMenu(true, &item, slotID, !storing && !inHands,
                               inv.HasCombinePartner(item) && !storing, true, true, !storing, storing);
        } else {
            inv.ShowContexMenu(true, &item, slotID, !storing, inv.HasCombinePartner(item), !storing, true,
                               !storing, storing);
        }
    }
    if (!isSelected && contexVisible) {
        inv.ShowContexMenu(false, nullptr, -1);
        contexVisible = false;
    }
    // An unselected slot is not repainted in combine mode, so the slotDisabled tint from
    // ResetSlotGraphic stays visible.
    if (widget.selected) {
        Tint(engine::Color::White());
        SetBackground(inv.slotItemSelect.Get());
    } else if (!isCombining) {
        Tint(engine::Color::White());
        SetBackground(inv.slotWithItem.Get());
    }
    // OnBeginDrag refuses a disabled widget, so no drag can start from here while combining.
    if (isCombining) {
        widget.isDisabled = true;
        inv.ShowContexMenu(false, nullptr, -1);
    } else {
        widget.isDisabled = false;
    }
    if (engine::GameObject* badge = ShortcutObj.Get()) {
        badge->SetActive(widget.shortKey >= 0);
        if (widget.shortKey >= 0)
            if (auto* text = badge->GetComponentInChildren<engine::Text>(true))
                text->SetText(std::to_string(widget.shortKey));
    }
}

void InventorySlot::EmptyStep() {
    Inventory& inv = *inventory;
    contexVisible = false;
    if (engine::GameObject* frame = ChildObject(transform(), 0)) {
        if (auto* image = frame->GetComponent<engine::Image>()) {
            image->SetSprite(inv.slotsNormal.Get());
            image->SetColor(engine::Color::White());
        }
        // A widget that leaves does not clear its number, so the slot does it.
        if (engine::GameObject* amount = ChildObject(frame->transform(), 0))
            if (auto* text = amount->GetComponent<engine::Text>()) text->SetText("");
    }
    if (auto* image = GetComponent<engine::Image>()) image->SetEnabled(false);
    if (engine::GameObject* badge = ShortcutObj.Get()) badge->SetActive(false);
    // Only the change to empty closes the menu. Doing it on each Update would let any empty slot
    // close the menu that an occupied one has opened.
    if (!slotEmpty) {
        inv.ShowContexMenu(false, nullptr, -1);
        slotEmpty = true;
    }
}

void InventorySlot::IsClicked() {
    Inventory* inv = inventory.Get();
    if (!inv) return;
    // Runs before the marks below are set, as it also clears this slot's own.
    for (int i = 0; i < static_cast<int>(inv->Slots.size()); ++i) {
        InventorySlot* other = inv->SlotAt(i);
        InventoryItemData* w = other ? other->FindWidget() : nullptr;
        if (!w) continue;
        w->selected = false;
        other->isSelected = false;
        if (isItemSelect) other->ResetSlotGraphic();
    }
    InventoryItemData* widget = FindWidget();
    Tint(engine::Color::White());
    SetBackground(inv->slotItemSelect.Get());
    const Item item = widget ? widget->item : slotItem;
    if (engine::Text* label = inv->ItemLabel.Get()) label->SetText(item.Title);
    std::string description = item.Description;
    // A storedValue of "12.4" turns "Charge {value}" into "Charge 12".
    if (widget && Brackwell::Utility::Tools::RegexMatch(description, '{', '}', "value"))
        description = Brackwell::Utility::Tools::RegexReplaceTag(description, '{', '}', "value",
                                                                 ValueText(widget->customData.storedValue));
    if (engine::Text* text = inv->ItemDescription.Get()) text->SetText(description);
    inv->selectedSlotID = slotID;
    if (engine::GameObject* panel = inv->ItemInfoPanel.Get()) panel->SetActive(true);
    if (widget) widget->selected = true;
    isSelected = true;
}

void InventorySlot::ResetSlotGraphic() {
    Inventory* inv = inventory.Get();
    if (!inv) return;
    if (FindWidget()) {
        // Outside combine mode the slotDisabled tint lasts only until the next OccupiedStep, which
        // paints the slot white.
        Tint(isCombinable ? engine::Color::White() : inv->slotDisabled);
        SetBackground(inv->slotWithItem.Get());
    } else if (engine::GameObject* frame = ChildObject(transform(), 0)) {
        if (auto* image = frame->GetComponent<engine::Image>()) {
            image->SetSprite(inv->slotsNormal.Get());
            image->SetColor(engine::Color::White());
        }
    }
    isSelected = false;
}

void InventorySlot::OnPointerClick(engine::PointerEventData&) {
    Inventory* inv = inventory.Get();
    InventoryItemData* widget = FindWidget();
    if (!inv || !widget || widget->IsDestroyPending() || !isTriggered) return;
    if (isCombinable) {
        // With isItemSelect set, the slot must first have been selected, which OccupiedStep does
        // when the pointer arrives.
        if (isItemSelect && !isSelected) return;
        // A copy, so the item stays valid whatever the two calls below do to the widget.
        const Item item = widget->item;
        inv->ResetSlotProperties();
        inv->CombineWith(item, slotID);
        return;
    }
    // In combine mode a slot that is not combinable ignores the click and leaves the selection
    // alone.
    if (isCombining) return;
    IsClicked();
}

// Only notes the pointer; the next Update does the selecting.
void InventorySlot::OnPointerEnter(engine::PointerEventData&) {
    isTriggered = true;
}

void InventorySlot::OnPointerExit(engine::PointerEventData&) {
    isPressed = false;
    isTriggered = false;
}

void InventorySlot::OnDisable() {
    Tint(engine::Color::White());
    if (inventory) SetBackground(inventory->slotWithItem.Get());
    // Otherwise a slot disabled under the pointer would come back still marked as hovered.
    isTriggered = false;
}

void InventorySlot::OnDrop(engine::PointerEventData& eventData) {
    Inventory* inv = inventory.Get();
    engine::GameObject* dragged = eventData.pointerDrag.Get();
    InventoryItemData* d = dragged ? dragged->GetComponent<InventoryItemData>() : nullptr;
    if (!inv || !d) return;
    itemData.Reset(d);
    // slotID is unchanged here, so OnEndDrag returns the widget to the slot it came from.
    if (isCombining) return;
    InventoryItemData* other = nullptr;
    for (engine::Transform* child : transform().Children())
        if (auto* w = child->gameObject().GetComponent<InventoryItemData>(); w && w != d) other = w;
    // Read before d's slotID is overwritten, because a swap needs it. Dragging from slot 2 onto an
    // occupied slot 5 gives the other widget 2 and the dragged one 5, and their shortcuts are
    // updated to match.
    const int from = d->slotID;
    if (!other) {
        // Changing slotID is enough for an empty slot, since OnEndDrag then moves the widget here.
        d->slotID = slotID;
        if (d->shortKey > 0) inv->UpdateShortcut(d->shortKey, slotID);
    } else if (from != slotID) {
        InventorySlot* home = inv->SlotAt(from);
        if (home) {
            other->slotID = from;
            other->transform().SetParent(&home->transform(), false);
            if (auto* rect = other->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
            if (other->shortKey > 0) inv->UpdateShortcut(other->shortKey, from);
        }
        d->slotID = slotID;
        d->transform().SetParent(&transform(), false);
        if (auto* rect = d->GetComponent<engine::RectTransform>()) rect->SetAnchoredPosition({0, 0});
        if (d->shortKey > 0) inv->UpdateShortcut(d->shortKey, slotID);
    }
    // The selection follows the dragged widget to its new slot.
    if (d->selected) inv->selectedSlotID = d->slotID;
}
