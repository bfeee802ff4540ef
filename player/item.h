#pragma once
// The item kinds, the custom-action and combine settings of the item database, and the in-memory
// item records built from it.

#include "player/custom_item_data.h"

#include "engine/core/game_object.h"
#include "engine/core/object.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Sprite;
} // namespace engine

enum class ItemType { Normal = 0, Heal = 1, ItemPart = 2, Weapon = 3, Bullets = 4, Light = 5 };
enum class ItemAction { None = 0, Increase = 1, Decrease = 2, ItemValue = 3 };

struct CustomActionSettings {
    int triggerValue = 0;
    int triggerAddItem = 0;
    std::string addItemValue;
    bool actionRemove = false;
    bool actionAddItem = false;
    bool actionRestrictUse = false;
    bool actionRestrictCombine = false;
};

struct CombineSettings {
    int combineWithID = 0;
    int resultCombineID = 0;
    int combineSwitcherID = 0;
};

namespace InventoryScriptableTypes {
struct ItemMapper;
}

// One database record in memory. Each lookup makes a new one; items compare by ID only.
class Item {
public:
    Item() = default;
    Item(int id, const InventoryScriptableTypes::ItemMapper& record);

    int ID = 0;
    std::string Title;
    std::string Description;
    ItemType itemType = ItemType::Normal;
    ItemAction useActionType = ItemAction::None;
    engine::Handle<engine::Sprite> itemSprite;
    engine::Handle<engine::GameObject> dropObject;
    engine::Handle<engine::GameObject> packDropObject;
    bool isStackable = false;
    bool isUsable = false;
    bool isCombinable = false;
    bool isDroppable = false;
    bool canInspect = false;
    bool canBindShortcut = false;
    bool combineGetItem = false;
    bool combineNoRemove = false;
    bool combineGetSwItem = false;
    bool useItemSwitcher = false;
    bool showContainerDesc = false;
    bool doActionUse = false;
    bool doActionCombine = false;
    engine::Handle<engine::AudioClip> useSound;
    engine::Handle<engine::AudioClip> combineSound;
    float soundVolume = 1;
    int maxItemCount = 0;
    int useSwitcherID = 0;
    int healAmount = 0;
    // The database never changes while playing, so a copy reads the same as the shared record.
    CustomActionSettings customActions;
    std::vector<CombineSettings> combineSettings;

    bool operator==(const Item& other) const { return ID == other.ID; }
    // No item: ID -1.
    static Item Empty() {
        Item none;
        none.ID = -1;
        return none;
    }
};

// A held entry: one per occupied slot.
struct InventoryItem {
    Item item;
    CustomItemData customData;
};

// One stored stack of a container.
struct ContainerItemData {
    Item item;
    int amount = 0;
    CustomItemData customData;
};
