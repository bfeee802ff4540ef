#pragma once
// A world container (a drawer, a chest): its own stacks, a capacity and starting items. Using it
// opens the inventory view with its panel; its stacks go into the save file.

#include "player/item.h"

#include "engine/core/behaviour.h"
#include "framework/i_saveable.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
}
class Inventory;
class ContainerItem;

class InventoryContainer : public engine::Behaviour, public ISaveable {
public:
    struct ItemKeyValue {
        int ItemID = 0;
        int Amount = 1;
    };

    engine::Handle<Inventory> inventory;
    engine::Handle<ContainerItem> selectedItem;
    engine::Handle<ContainerItem> lastSelectedItem;
    std::vector<ContainerItemData> ContainterItemsData;
    std::vector<ItemKeyValue> StartingItems;
    std::string containerName;
    int containerSpace = 0;
    engine::Handle<engine::AudioClip> OpenSound;
    float Volume = 1;
    bool isOpened = false;
    // Saved contents were restored: the starting items were given once already.
    bool restored = false;

    void UseObject();
    void StoreItem(const Item& item, int amount, const CustomItemData& customData);
    void TakeBack(bool all);
    void RemoveItem(ContainerItem* containerItem, bool all);
    void AddItemAmount(const Item& item, int amount);
    int GetContainerCount() const { return static_cast<int>(ContainterItemsData.size()); }
    bool ContainsItemID(int id) const;
    bool IsSelecting() const { return static_cast<bool>(selectedItem); }
    ContainerItem* GetSelectedItem() const { return selectedItem.Get(); }

    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;

    void Awake() override;
    void Start() override;
    void Update() override;
};
