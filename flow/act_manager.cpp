/*
 * Sets the scene up once, on waking, from the current act's number. It switches the act's objects
 * on, then places the player at the lab or at the act's first object, and last writes the
 * completion text.
 */
#include "flow/act_manager.h"

#include "engine/core/reflect.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/text.h"
#include "framework/constants.h"
#include "framework/vrex_game_manager.h"

VREX_REFLECT(ActManager::ActData) {
    t.Field("ObjToEnable", &ActManager::ActData::ObjToEnable);
}

VREX_REFLECT(ActManager) {
    t.Base<engine::Behaviour>();
    t.Field("actData", &ActManager::actData);
    t.Field("labPosition", &ActManager::labPosition);
    t.Field("completeText", &ActManager::completeText);
}

namespace {
void Place(engine::GameObject& player, const engine::GameObject& at) {
    player.transform().SetPosition(at.transform().Position());
    player.transform().SetRotation(at.transform().Rotation());
}
} // namespace

void ActManager::Awake() {
    const int act = Constants::CurrentActPlaying();
    // Act numbers start at 1 here: with three entries, acts 1 to 3 pass and act 3 reads index 2.
    if (act < 1 || act > static_cast<int>(actData.size())) {
        engine::Log::Error("ActManager: there is no act data for act " + std::to_string(act) +
                           "; the scene stays as it is");
        return;
    }
    const ActData& data = actData[act - 1];
    for (const auto& obj : data.ObjToEnable)
        if (engine::GameObject* go = obj.Get()) go->SetActive(true);
    auto* gm = Vrex_GameManager::Instance();
    engine::GameObject* player = gm ? gm->Player.Get() : nullptr;
    // The static flag outlives a scene change and is cleared once used, so it places the player at
    // the lab for one entry; the stored setting is only read.
    if (isOuterPuzzle || engine::StoredSettings::GetInt("IsPlayerEnterLab", 0) == 1) {
        isOuterPuzzle = false;
        if (player && labPosition.Get()) Place(*player, *labPosition.Get());
    } else if (player && !data.ObjToEnable.empty() && data.ObjToEnable[0].Get()) {
        Place(*player, *data.ObjToEnable[0].Get());
    }
    engine::Text* text = completeText.Get();
    if (!text) return;
    // The text runs one ahead of the number: act 1 announces act 2 completed and act 3 unlocked.
    switch (act) {
    case 1:
        text->SetText("Act 2 is completed. Act 3 is unlocked");
        break;
    case 2:
        text->SetText("Act 3 is completed. Act 4 is unlocked");
        break;
    case 3:
        text->SetText("Act 4 is completed. Act 5 is unlocked");
        break;
    default:
        break;
    }
}
