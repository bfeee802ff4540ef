#pragma once
// The item switcher's block of a save file: the item in hand, the own-key light, the wheel's
// firearm, and one table per held item with a member for each of its saveable components.

#include "engine/core/reflection.h"

class ItemSwitcher;

namespace SwitcherSave {

// "switcher_item_" + the object's name in lower case, blanks as "_".
std::string ItemKey(const std::string& objectName);
engine::Json Block(const ItemSwitcher* switcher);
// The block may come from a damaged or hand-edited file: every id is range-checked and a bad
// member is logged and skipped.
void Restore(ItemSwitcher& switcher, const engine::Json& block);

} // namespace SwitcherSave
