/*
 * Keeps a list of item stacks in the world and moves them to and from the player's inventory.
 * UseObject shows the stacks as rows in the inventory view, Update follows which row is held, and
 * TakeBack moves the last held one over. Row i of the inventory's ContainterItemsCache stands for
 * stack i of ContainterItemsData, so both lists must grow and shrink together. OnLoad replaces the
 * list and keeps Start from adding the starting items.
 */
#include "player/inventory_container.h"

#include "player/container_item.h"
#include "player/inventory.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

VREX_REFLECT(InventoryContainer::ItemKeyValue) {
    t.Field("ItemID", &InventoryContainer::ItemKeyValue::ItemID);
    t.Field("Amount", &InventoryContainer::ItemKeyValue::Amount);
}

VREX_REFLECT(InventoryContainer) {
    using C = InventoryContainer;
    t.Base<engine::Behaviour>();
    t.Field("StartingItems", &C::StartingItems);
    t.Field("containerName", &C::containerName);
    t.Field("containerSpace", &C::containerSpace);
    t.Field("OpenSound", &C::OpenSound);
    t.Field("Volume", &C::Volume);
    t.Field("isOpened", &C::isOpened);
    t.Method("UseObject", &C::UseObject);
}

// Falls back to a search for the object when the singleton is not up yet. The handle may still
// stay empty, so the methods that use it test it first.
void InventoryContainer::Awake() {
    inventory.Reset(Inventory::IsInitialized() ? Inventory::Instance()
                                               : engine::FindObjectOfType<Inventory>(true));
}

void InventoryContainer::Start() {
    // A container whose stacks came from a save gave its starting items long ago; giving them
    // again would make items out of nothing.
    if (restored) return;
    Inventory* inv = inventory.Get();
    for (const ItemKeyValue& start : StartingItems) {
        std::optional<Item> item = inv ? inv->GetItem(start.ItemID) : std::nullopt;
        // An amount below 1 is left out with the same message, and so is every starting item when
        // no inventory was found.
        if (!item || start.Amount < 1) {
            engine::Log::Error("[Inventory Container] " + Name() + ": the starting item " +
                               std::to_string(start.ItemID) + " is not an item of the database; left out");
            continue;
        }
        ContainterItemsData.push_back({*item, start.Amount, CustomItemData()});
    }
}

void InventoryContainer::Update() {
    if (!isOpened) return;
    Inventory* inv = inventory.Get();
    if (!inv) return;
    ContainerItem* held = nullptr;
    // If several rows are held, the last in the list wins. lastSelectedItem keeps its row after
    // the hold ends, because TakeBack works on that one.
    for (auto& row : inv->ContainterItemsCache)
        if (ContainerItem* r = row.Get(); r && r->hold) held = r;
    selectedItem.Reset(held);
    if (held) lastSelectedItem.Reset(held);
}

void InventoryContainer::UseObject() {
    Inventory* inv = inventory.Get();
    if (!inv) return;
    if (engine::AudioClip* clip = OpenSound.Get())
        engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), Volume);
    // Old rows must go first, since a row's index is read as an index into this container's
    // stacks.
    inv->ContainterItemsCache.clear();
    inv->ShowInventoryContainer(this, ContainterItemsData, containerName);
    isOpened = true;
}

bool InventoryContainer::ContainsItemID(int id) const {
    for (const auto& s : ContainterItemsData)
        if (s.item.ID == id) return true;
    return false;
}

// Adds a new stack even if the item already has one, and does not look at containerSpace.
void InventoryContainer::StoreItem(const Item& item, int amount, const CustomItemData& customData) {
    ContainterItemsData.push_back({item, amount, customData});
    if (Inventory* inv = inventory.Get()) inv->MakeContainerRow(ContainterItemsData.back(), this);
}

// Only the first stack with this ID grows, and its row, if there is one, by the same amount. An ID
// that is not here changes nothing.
void InventoryContainer::AddItemAmount(const Item& item, int amount) {
    Inventory* inv = inventory.Get();
    for (std::size_t i = 0; i < ContainterItemsData.size(); ++i)
        if (ContainterItemsData[i].item.ID == item.ID) {
            ContainterItemsData[i].amount += amount;
            if (inv && i < inv->ContainterItemsCache.size())
                if (ContainerItem* row = inv->ContainterItemsCache[i].Get()) row->amount += amount;
            return;
        }
}

void InventoryContainer::TakeBack(bool all) {
    Inventory* inv = inventory.Get();
    ContainerItem* r = lastSelectedItem.Get();
    if (!inv || !r) return;
    const int index = inv->RowIndex(r);
    if (index < 0 || index >= static_cast<int>(ContainterItemsData.size())) return;
    // A copy, so the custom data passed to AddItem does not point into the list that RemoveItem
    // erases from.
    const ContainerItemData stack = ContainterItemsData[static_cast<std::size_t>(index)];
    // A stackable item passes on CheckItemInventory alone, even when CheckInventorySpace says no.
    const bool room =
        inv->CheckInventorySpace() || (stack.item.isStackable && inv->CheckItemInventory(stack.item.ID));
    if (!room) {
        inv->DeselectSelected();
        inv->ShowNotification("No Space in Inventory!");
        return;
    }
    // Weapons and bullets move as a whole stack even when all is false. Of 5 normal items one goes
    // over and 4 stay; the last one takes its row with it.
    const bool whole =
        all || stack.item.itemType == ItemType::Weapon || stack.item.itemType == ItemType::Bullets;
    if (!whole) {
        if (stack.amount <= 1) engine::Destroy(&r->gameObject());
        inv->AddItem(stack.item.ID, 1, &stack.customData);
        RemoveItem(r, false);
    } else {
        inv->AddItem(stack.item.ID, stack.amount, &stack.customData);
        RemoveItem(r, true);
        engine::Destroy(&r->gameObject());
    }
}

// Takes one unit or the whole stack; a stack of 1 is erased either way. Both lists lose the same
// index, or later rows would stand for the wrong stacks. The row's object is left to the caller,
// and TakeBack destroys it.
void InventoryContainer::RemoveItem(ContainerItem* containerItem, bool all) {
    Inventory* inv = inventory.Get();
    const int i = inv ? inv->RowIndex(containerItem) : -1;
    if (i < 0 || i >= static_cast<int>(ContainterItemsData.size())) return;
    auto& stack = ContainterItemsData[static_cast<std::size_t>(i)];
    if (!all && stack.amount > 1) {
        --stack.amount;
        --containerItem->amount;
        return;
    }
    ContainterItemsData.erase(ContainterItemsData.begin() + i);
    inv->ContainterItemsCache.erase(inv->ContainterItemsCache.begin() + i);
}

std::optional<engine::Json> InventoryContainer::OnSave() {
    // Written also when empty: an emptied container must not refill itself with its starting
    // items when the save is loaded.
    return engine::Json{{"stacks", Inventory::WriteStacks(ContainterItemsData)}};
}

void InventoryContainer::OnLoad(const engine::Json& data) {
    Inventory* inv = inventory.Get();
    if (!inv) return;
    const engine::Json* stacks = &data;
    // Data without this key is handed to ReadStacks as it is.
    if (data.is_object() && data.contains("stacks")) stacks = &data["stacks"];
    ContainterItemsData = inv->ReadStacks(*stacks, "container \"" + Name() + "\"");
    // Works before or after Start: before, the flag stops the starting items; after, the
    // assignment above has already replaced them.
    restored = true;
}
