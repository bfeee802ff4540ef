/*
 * Makes the item database's types known to reflection and turns its records into Item values. The
 * toggles, sounds and settings of an ItemMapper are registered as types of their own and then as
 * fields of the record. The Item constructor flattens them into one object, so a new property
 * needs its member, its reflection line and its copy there. Reseed sets each record's ID to its
 * place in the list.
 */
#include "player/inventory_scriptable.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/reflect.h"
#include "engine/render/sprite.h"

namespace IST = InventoryScriptableTypes;

// The variable exists so that its initializer runs the registrations during static initialization;
// nothing here reads it, hence maybe_unused. The second enum is registered only if the first call
// yields true. Each string is tied to its enumerator by hand, so a new enumerator needs an entry
// here too.
[[maybe_unused]] static const bool registeredItemEnums =
    engine::RegisterEnum<ItemType>({{"Normal", ItemType::Normal},
                                    {"Heal", ItemType::Heal},
                                    {"ItemPart", ItemType::ItemPart},
                                    {"Weapon", ItemType::Weapon},
                                    {"Bullets", ItemType::Bullets},
                                    {"Light", ItemType::Light}}) &&
    engine::RegisterEnum<ItemAction>({{"None", ItemAction::None},
                                      {"Increase", ItemAction::Increase},
                                      {"Decrease", ItemAction::Decrease},
                                      {"ItemValue", ItemAction::ItemValue}});

VREX_REFLECT(CustomActionSettings) {
    using C = CustomActionSettings;
    t.Field("triggerValue", &C::triggerValue);
    t.Field("triggerAddItem", &C::triggerAddItem);
    t.Field("addItemValue", &C::addItemValue);
    t.Field("actionRemove", &C::actionRemove);
    t.Field("actionAddItem", &C::actionAddItem);
    t.Field("actionRestrictUse", &C::actionRestrictUse);
    t.Field("actionRestrictCombine", &C::actionRestrictCombine);
}

VREX_REFLECT(CombineSettings) {
    t.Field("combineWithID", &CombineSettings::combineWithID);
    t.Field("resultCombineID", &CombineSettings::resultCombineID);
    t.Field("combineSwitcherID", &CombineSettings::combineSwitcherID);
}

// The strings are separate from the member names and do not follow a rename. Item spells some of
// these differently, such as combineGetItem for CombineGetItem.
VREX_REFLECT(IST::Booleans) {
    using B = IST::Booleans;
    t.Field("isStackable", &B::isStackable);
    t.Field("isUsable", &B::isUsable);
    t.Field("isCombinable", &B::isCombinable);
    t.Field("isDroppable", &B::isDroppable);
    t.Field("canInspect", &B::canInspect);
    t.Field("canBindShortcut", &B::canBindShortcut);
    t.Field("CombineGetItem", &B::CombineGetItem);
    t.Field("CombineNoRemove", &B::CombineNoRemove);
    t.Field("CombineGetSwItem", &B::CombineGetSwItem);
    t.Field("UseItemSwitcher", &B::UseItemSwitcher);
    t.Field("ShowContainerDesc", &B::ShowContainerDesc);
    t.Field("doActionUse", &B::doActionUse);
    t.Field("doActionCombine", &B::doActionCombine);
}

VREX_REFLECT(IST::Sounds) {
    t.Field("useSound", &IST::Sounds::useSound);
    t.Field("combineSound", &IST::Sounds::combineSound);
    t.Field("soundVolume", &IST::Sounds::soundVolume);
}

VREX_REFLECT(IST::Settings) {
    t.Field("maxItemCount", &IST::Settings::maxItemCount);
    t.Field("useSwitcherID", &IST::Settings::useSwitcherID);
    t.Field("healAmount", &IST::Settings::healAmount);
}

VREX_REFLECT(IST::ItemMapper) {
    using M = IST::ItemMapper;
    t.Field("Title", &M::Title);
    t.Field("ID", &M::ID);
    t.Field("Description", &M::Description);
    t.Field("itemType", &M::itemType);
    t.Field("useActionType", &M::useActionType);
    t.Field("itemSprite", &M::itemSprite);
    t.Field("dropObject", &M::dropObject);
    t.Field("packDropObject", &M::packDropObject);
    t.Field("itemToggles", &M::itemToggles);
    t.Field("itemSounds", &M::itemSounds);
    t.Field("itemSettings", &M::itemSettings);
    t.Field("useActionSettings", &M::useActionSettings);
    t.Field("combineSettings", &M::combineSettings);
}

VREX_REFLECT(InventoryScriptable) {
    t.Field("ItemDatabase", &InventoryScriptable::ItemDatabase);
}

// Uses the position alone: IDs 4, 4 and 9 become 0, 1 and 2. Inserting or removing a record shifts
// the ones behind it, and numbers that point at items, such as combineWithID or a container's
// ItemID, are not changed here.
void InventoryScriptable::Reseed() {
    for (std::size_t i = 0; i < ItemDatabase.size(); ++i)
        ItemDatabase[i].ID = static_cast<int>(i);
}

// The ID comes from the parameter; r.ID is not read. Everything else is copied once, so an Item
// keeps its values if the record changes later, while its handles refer to the same assets as the
// record's. Each member reads only r or id, so the order of the initializers does not matter.
Item::Item(int id, const IST::ItemMapper& r)
    : ID(id), Title(r.Title), Description(r.Description), itemType(r.itemType),
      useActionType(r.useActionType), itemSprite(r.itemSprite), dropObject(r.dropObject),
      packDropObject(r.packDropObject), isStackable(r.itemToggles.isStackable),
      isUsable(r.itemToggles.isUsable), isCombinable(r.itemToggles.isCombinable),
      isDroppable(r.itemToggles.isDroppable), canInspect(r.itemToggles.canInspect),
      canBindShortcut(r.itemToggles.canBindShortcut), combineGetItem(r.itemToggles.CombineGetItem),
      combineNoRemove(r.itemToggles.CombineNoRemove), combineGetSwItem(r.itemToggles.CombineGetSwItem),
      useItemSwitcher(r.itemToggles.UseItemSwitcher), showContainerDesc(r.itemToggles.ShowContainerDesc),
      doActionUse(r.itemToggles.doActionUse), doActionCombine(r.itemToggles.doActionCombine),
      useSound(r.itemSounds.useSound), combineSound(r.itemSounds.combineSound),
      soundVolume(r.itemSounds.soundVolume), maxItemCount(r.itemSettings.maxItemCount),
      useSwitcherID(r.itemSettings.useSwitcherID), healAmount(r.itemSettings.healAmount),
      customActions(r.useActionSettings), combineSettings(r.combineSettings) {}
