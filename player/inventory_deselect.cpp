/*
 * Finds the inventory once at start and passes each click on to its DeselectSelected.
 */
#include "player/inventory_deselect.h"

#include "player/inventory.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

VREX_REFLECT(InventoryDeselect) {
    t.Base<engine::Behaviour>();
}

void InventoryDeselect::Start() {
    // An inventory under the same root comes first, then the singleton, then a wider search.
    inventory.Reset(transform().Root().gameObject().GetComponentInChildren<Inventory>(true));
    if (!inventory && Inventory::IsInitialized()) inventory.Reset(Inventory::Instance());
    if (!inventory) inventory.Reset(engine::FindObjectOfType<Inventory>(true));
}

void InventoryDeselect::OnPointerClick(engine::PointerEventData&) {
    if (Inventory* inv = inventory.Get()) inv->DeselectSelected();
}
