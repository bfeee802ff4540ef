#include "world/vcr_player.h"

#include "engine/core/reflect.h"
#include "framework/vrex_game_manager.h"
#include "player/inventory.h"

VREX_REFLECT(VCRPlayer) {
    t.Base<engine::Behaviour>();
    t.Field("tapeItemID", &VCRPlayer::tapeItemID);
    t.Field("tapeTags", &VCRPlayer::tapeTags);
    t.Method("UseObject", &VCRPlayer::UseObject);
}

void VCRPlayer::UseObject() {
    Vrex_GameManager* gm = Vrex_GameManager::Instance();
    Inventory* inventory = gm ? gm->inventoryScript.Get() : nullptr;
    if (!inventory) {
        engine::Log::Error("The tape player finds no inventory");
        return;
    }
    inventory->OnInventorySelect({tapeItemID}, tapeTags, this, "Select VideoTape to Insert",
                                 "You don't have any Video Tapes!");
}

void VCRPlayer::OnItemSelect(int, CustomItemData data) {
    insertedTape = std::move(data);
    hasTape = true;
}
