/*
 * Passes the held items' requests on to Inventory and accepts a null inventory throughout:
 * questions then answer false, 0 or an empty string, and changes do nothing. A stored value given
 * to Add can be read back with StoredValue and handed to RemoveUnit to pick out the same unit.
 */
#include "player/held_inventory.h"

#include "player/custom_item_data.h"
#include "player/inventory.h"
#include "player/inventory_item_data.h"

namespace HeldInventory {

bool Has(const Inventory* inventory, int id) {
    return inventory && inventory->CheckItemInventory(id);
}

int Amount(const Inventory* inventory, int id) {
    return inventory ? inventory->GetItemTotal(id) : 0;
}

void SetAmount(Inventory* inventory, int id, int amount) {
    // The amount is a count shown on the item's widget (a firearm's magazine), not units that
    // can be added or taken: adding would put a second, unstackable item in another slot.
    if (inventory) inventory->SetItemAmount(id, amount);
}

int Remove(Inventory* inventory, int id, int amount) {
    // A zero or negative amount takes nothing and does not reach the inventory.
    if (!inventory || amount <= 0) return 0;
    return inventory->RemoveItemAmount(id, amount);
}

void RemoveUnit(Inventory* inventory, int id, const std::string& storedValue) {
    if (!inventory) return;
    if (!storedValue.empty())
        for (int slot = 0; slot < static_cast<int>(inventory->Slots.size()); ++slot) {
            InventoryItemData* w = inventory->GetSlotItemData(slot);
            // A slot may be empty, or hold a widget already marked for destruction, which must not
            // be taken a second time.
            if (w && !w->IsDestroyPending() && w->item.ID == id && w->customData.storedValue == storedValue) {
                inventory->RemoveSlotItem(slot, false);
                return;
            }
        }
    // Reached when no value was given or no slot holds it; any unit of the item will then do.
    inventory->RemoveItemAmount(id, 1);
}

bool HasSpace(const Inventory* inventory) {
    return inventory && inventory->CheckInventorySpace();
}

void Add(Inventory* inventory, int id, int amount, const std::string& storedValue) {
    if (!inventory || amount <= 0) return;
    // Custom data is passed along only when there is a value to store.
    if (storedValue.empty()) {
        inventory->AddItem(id, amount);
        return;
    }
    CustomItemData data;
    data.storedValue = storedValue;
    inventory->AddItem(id, amount, &data);
}

std::string StoredValue(const Inventory* inventory, int id) {
    if (!inventory) return {};
    InventoryItemData* carried = inventory->GetItemData(id);
    // An item not carried and one carried without a value both give an empty string; callers that
    // must tell them apart need Has.
    return carried ? carried->customData.storedValue : std::string();
}

} // namespace HeldInventory
