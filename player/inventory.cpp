#include "player/inventory.h"

#include "engine/core/reflect.h"

#include <algorithm>

VREX_REFLECT(Inventory) {
    t.Base<engine::Behaviour>();
}

bool Inventory::CheckItemInventory(int ID) const {
    return std::find(carriedIDs.begin(), carriedIDs.end(), ID) != carriedIDs.end();
}

void Inventory::OnInventorySelect(const std::vector<int>& highlight, const std::vector<std::string>& tags,
                                  engine::Component* script, const std::string& selectText,
                                  const std::string& nullText) {
    lastSelect = {highlight, tags, engine::Handle<engine::Component>(script), selectText, nullText};
}
