/*
 * Lays out one item record as texts, type and action, asset handles, and nested groups for
 * toggles, sounds and numbers. InventoryScriptable holds the records in a vector, and an Item is
 * built from one of them by its constructor. The defaults are what a record has for the fields
 * nobody sets.
 */
#pragma once
// The item database: a designer asset that lists every item the game knows. Never written while
// playing.

#include "player/item.h"

#include "engine/core/assets.h"

#include <string>
#include <vector>

namespace InventoryScriptableTypes {
// All off by default: a record has to switch on each ability itself.
struct Booleans {
    bool isStackable = false;
    bool isUsable = false;
    bool isCombinable = false;
    bool isDroppable = false;
    bool canInspect = false;
    bool canBindShortcut = false;
    bool CombineGetItem = false;
    bool CombineNoRemove = false;
    bool CombineGetSwItem = false;
    bool UseItemSwitcher = false;
    bool ShowContainerDesc = false;
    bool doActionUse = false;
    bool doActionCombine = false;
};
struct Sounds {
    engine::Handle<engine::AudioClip> useSound;
    engine::Handle<engine::AudioClip> combineSound;
    float soundVolume = 1;
};
struct Settings {
    int maxItemCount = 0;
    int useSwitcherID = -1;
    int healAmount = 0;
};
struct ItemMapper {
    std::string Title;
    // Starts at 0 in each new record, so IDs can repeat until Reseed gives every record its index.
    int ID = 0;
    std::string Description;
    ItemType itemType = ItemType::Normal;
    ItemAction useActionType = ItemAction::None;
    engine::Handle<engine::Sprite> itemSprite;
    engine::Handle<engine::GameObject> dropObject;
    engine::Handle<engine::GameObject> packDropObject;
    Booleans itemToggles;
    Sounds itemSounds;
    Settings itemSettings;
    CustomActionSettings useActionSettings;
    std::vector<CombineSettings> combineSettings;
};
} // namespace InventoryScriptableTypes

class InventoryScriptable : public engine::Asset {
public:
    using ItemMapper = InventoryScriptableTypes::ItemMapper;
    std::vector<ItemMapper> ItemDatabase;

    // The editor's renumbering: every record's ID becomes its index.
    void Reseed();
};
