/*
 * Keeps a socket's glow, events and stored flag in step with whether it holds its cell. Awake
 * replays the filled state from storage, Active fills the socket at the cost of an inventory item,
 * and Deactivate empties it.
 */
#include "world/place_cell.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/storage/stored_settings.h"
#include "player/inventory.h"
#include "world/puzzle_complete_manager.h"

VREX_REFLECT(PlaceCell) {
    t.Base<engine::Behaviour>();
    t.Field("puzzleIndex", &PlaceCell::puzzleIndex);
    t.Field("inventorykey", &PlaceCell::inventorykey);
    t.Field("emmissionObj", &PlaceCell::emmissionObj);
    t.Field("OnActivate", &PlaceCell::OnActivate);
    t.Field("OnDeactivate", &PlaceCell::OnDeactivate);
    t.Method("Active", &PlaceCell::Active);
    t.Method("Deactivate", &PlaceCell::Deactivate);
}

namespace {
// Index 3 gives "PuzzleCell3". The operation table in PuzzleCompleteManager reads cells 1 to 5
// under these names, so the format must match there.
std::string CellKey(int index) {
    return "PuzzleCell" + std::to_string(index);
}
// Falls back to a scene search while the inventory singleton is not ready; null if there is no
// runtime or nothing is found.
Inventory* PlayersInventory() {
    if (Inventory::IsInitialized()) return Inventory::Instance();
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    return rt ? rt->FindObjectOfType<Inventory>(true) : nullptr;
}
} // namespace

void PlaceCell::Awake() {
    PuzzleCompleteManager::ChangeEmmission(emmissionObj, false);
    inventory = PlayersInventory();
    if (engine::StoredSettings::GetInt(CellKey(puzzleIndex), 0) == 1) {
        PuzzleCompleteManager::ChangeEmmission(emmissionObj, true);
        // Listeners hear OnActivate on a restored start as well as on a fresh placement.
        OnActivate.Invoke();
    }
}

void PlaceCell::Active() {
    // The inventory may wake after the socket.
    if (!inventory) inventory = PlayersInventory();
    Inventory* inv = inventory.Get();
    // Without the item the socket stays as it was: no glow, event or flag.
    if (!inv || !inv->CheckItemInventory(inventorykey)) return;
    inv->RemoveItem(inventorykey, false, false);
    PuzzleCompleteManager::ChangeEmmission(emmissionObj, true);
    OnActivate.Invoke();
    engine::StoredSettings::SetInt(CellKey(puzzleIndex), 1);
}

// Reverses the glow and the flag but does not itself put the item back in the inventory.
void PlaceCell::Deactivate() {
    PuzzleCompleteManager::ChangeEmmission(emmissionObj, false);
    OnDeactivate.Invoke();
    engine::StoredSettings::SetInt(CellKey(puzzleIndex), 0);
}
