/*
 * Turns the item switcher into a JSON block and back. Block writes three ids and a table per item,
 * keyed by ItemKey and then by component type; Restore looks them up under the same keys, so both
 * sides must build names alike. Restore loads component states before it activates an item, and a
 * bad member costs that member alone.
 */
#include "player/switcher_save.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "framework/i_saveable.h"
#include "player/item_switcher.h"

#include <fmt/format.h>

#include <cctype>

namespace SwitcherSave {

namespace {
std::string Blankless(std::string name) {
    for (char& c : name)
        if (c == ' ') c = '_';
    return name;
}

// Accepts -1 (none) up to count - 1: with three items, -1 to 2. On failure it logs and leaves out
// untouched, so callers assign only after true.
bool ReadId(const engine::Json& block, const char* key, int count, int& out) {
    auto it = block.find(key);
    // Compared as long long, before narrowing, so a huge number cannot wrap into the valid range.
    if (it == block.end() || !it->is_number_integer() || it->get<long long>() < -1 ||
        it->get<long long>() >= count) {
        engine::Log::Error(
            fmt::format("[SaveGameHandler] \"{}\" is missing or names no held item; it is skipped", key));
        return false;
    }
    out = it->get<int>();
    return true;
}
} // namespace

std::string ItemKey(const std::string& objectName) {
    std::string lower = objectName;
    // The cast to unsigned char is needed because tolower is undefined for negative values.
    for (char& c : lower)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "switcher_item_" + Blankless(lower);
}

engine::Json Block(const ItemSwitcher* switcher) {
    // Without a switcher the block still has its three ids, all -1.
    if (!switcher)
        return engine::Json{
            {"switcherActiveItem", -1}, {"switcherLightObject", -1}, {"switcherWeaponItem", -1}};
    engine::Json block{{"switcherActiveItem", switcher->currentItem},
                       {"switcherLightObject", switcher->currentLightObject},
                       {"switcherWeaponItem", switcher->weaponItem}};
    for (const auto& handle : switcher->ItemList) {
        engine::GameObject* item = handle.Get();
        if (!item) continue;
        engine::Json table = engine::Json::object();
        for (auto& c : item->Components())
            if (auto* saveable = dynamic_cast<ISaveableArmsItem*>(c.get()))
                if (auto data = saveable->OnSave()) table[Blankless(c->TypeName())] = *data;
        if (!table.empty()) block[ItemKey(item->Name())] = table;
    }
    return block;
}

void Restore(ItemSwitcher& switcher, const engine::Json& block) {
    // Checked before any find, so a wrong type changes nothing.
    if (!block.is_object()) {
        engine::Log::Error(
            "[SaveGameHandler] \"itemSwitcherData\" is not a table; the hands stay as they are");
        return;
    }
    int count = static_cast<int>(switcher.ItemList.size());
    int id = -1;
    if (ReadId(block, "switcherLightObject", count, id)) switcher.currentLightObject = id;
    if (ReadId(block, "switcherWeaponItem", count, id)) switcher.weaponItem = id;
    for (const auto& handle : switcher.ItemList) {
        engine::GameObject* item = handle.Get();
        if (!item) continue;
        auto entry = block.find(ItemKey(item->Name()));
        for (auto& c : item->Components()) {
            auto* saveable = dynamic_cast<ISaveableArmsItem*>(c.get());
            if (!saveable) continue;
            // The tests run in this order so that contains is asked only of an existing table.
            if (entry == block.end() || !entry->is_object() || !entry->contains(Blankless(c->TypeName()))) {
                engine::Log::Error(
                    fmt::format("[SaveGameHandler] no saved state for {} of {}; it keeps its own",
                                c->TypeName(), item->Name()));
                continue;
            }
            saveable->OnLoad((*entry)[Blankless(c->TypeName())]);
        }
    }
    // Comes last so the item is activated with its state already loaded. An id of -1 activates
    // nothing.
    if (ReadId(block, "switcherActiveItem", count, id) && id != -1) switcher.ActivateItem(id);
}

} // namespace SwitcherSave
