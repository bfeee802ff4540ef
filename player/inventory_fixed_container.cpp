/*
 * Holds no stacks of its own: a use only passes the name to the inventory, looked up afresh each
 * time, or does nothing without one.
 */
#include "player/inventory_fixed_container.h"

#include "engine/core/reflect.h"
#include "player/inventory.h"

VREX_REFLECT(InventoryFixedContainer) {
    t.Base<engine::Behaviour>();
    t.Field("ContainerName", &InventoryFixedContainer::ContainerName);
    t.Method("UseObject", &InventoryFixedContainer::UseObject);
}

void InventoryFixedContainer::UseObject() {
    if (Inventory* inventory = Inventory::Instance()) inventory->ShowFixedInventoryContainer(ContainerName);
}
