#include "player/held_inventory.h"

#include "player/inventory.h"

#include <algorithm>
#include <map>
#include <utility>

namespace HeldInventory {

namespace {
// The carried units' stored values, until the inventory's slots keep them.
std::map<std::pair<const Inventory*, int>, std::string>& Values() {
    static std::map<std::pair<const Inventory*, int>, std::string> values;
    return values;
}
} // namespace

bool Has(const Inventory* inventory, int id) {
    return inventory && inventory->CheckItemInventory(id);
}

int Amount(const Inventory* inventory, int id) {
    if (!inventory) return 0;
    return static_cast<int>(std::count(inventory->carriedIDs.begin(), inventory->carriedIDs.end(), id));
}

void SetAmount(Inventory* inventory, int id, int amount) {
    if (!inventory) return;
    int have = Amount(inventory, id);
    if (have == 0) return; // only an item that is carried changes its amount
    if (amount > have)
        inventory->carriedIDs.insert(inventory->carriedIDs.end(), static_cast<std::size_t>(amount - have),
                                     id);
    else
        Remove(inventory, id, have - std::max(amount, 1));
}

int Remove(Inventory* inventory, int id, int amount) {
    if (!inventory || amount <= 0) return 0;
    int taken = 0;
    auto& ids = inventory->carriedIDs;
    for (auto it = ids.begin(); it != ids.end() && taken < amount;) {
        if (*it == id) {
            it = ids.erase(it);
            ++taken;
        } else {
            ++it;
        }
    }
    if (!Has(inventory, id)) Values().erase({inventory, id});
    return taken;
}

bool HasSpace(const Inventory* inventory) {
    return inventory != nullptr;
}

void Add(Inventory* inventory, int id, int amount, const std::string& storedValue) {
    if (!inventory || amount <= 0) return;
    inventory->carriedIDs.insert(inventory->carriedIDs.end(), static_cast<std::size_t>(amount), id);
    if (!storedValue.empty()) Values()[{inventory, id}] = storedValue;
}

std::string StoredValue(const Inventory* inventory, int id) {
    auto it = Values().find({inventory, id});
    return it == Values().end() ? std::string() : it->second;
}

} // namespace HeldInventory
