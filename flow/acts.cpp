/*
 * Draws each act slot as locked, coming soon or open from the number of completed acts, and
 * enlarges the newest open one. Choosing a slot stores the act and reveals the continue button;
 * starting then relies on that stored choice and moves to the loading scene.
 */
#include "flow/acts.h"

#include "engine/core/reflect.h"
#include "engine/core/scene.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "flow/ads_manager.h"
#include "framework/constants.h"

VREX_REFLECT(Acts::ActInfo) {
    t.Field("actNumber", &Acts::ActInfo::actNumber);
    t.Field("heading", &Acts::ActInfo::heading);
    t.Field("description", &Acts::ActInfo::description);
    t.Field("img", &Acts::ActInfo::img);
    t.Field("mainButton", &Acts::ActInfo::mainButton);
    t.Field("isActBuild", &Acts::ActInfo::isActBuild);
}

VREX_REFLECT(Acts) {
    t.Base<engine::Behaviour>();
    t.Field("actInfo", &Acts::actInfo);
    t.Field("lockSprite", &Acts::lockSprite);
    t.Field("unLockSprite", &Acts::unLockSprite);
    t.Field("commingSoon", &Acts::commingSoon);
    t.Field("continueBtn", &Acts::continueBtn);
    t.Method("EnableStartBtn", &Acts::EnableStartBtn);
    t.Method("StartGame", &Acts::StartGame);
}

namespace {
constexpr int tutorialSlot = 5;

void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

void Scale(Acts::ActInfo& slot, float s) {
    if (engine::CanvasGroup* button = slot.mainButton.Get()) button->transform().SetLocalScale({s, s, s});
}
} // namespace

// Keeps the button's usability, its sprite and the slot's three detail objects in step, so a
// closed slot shows its face alone.
void Acts::SetFace(ActInfo& slot, engine::Object* sprite, bool open) {
    if (engine::CanvasGroup* button = slot.mainButton.Get()) {
        button->interactable = open;
        if (auto* face = button->GetComponent<engine::Image>()) face->SetSprite(sprite);
    }
    SetActive(slot.heading, open);
    SetActive(slot.description, open);
    SetActive(slot.img, open);
}

void Acts::OnEnable() {
    const int total = Constants::TotalActsCompleted();
    for (int k = 0; k < static_cast<int>(actInfo.size()); ++k) {
        ActInfo& slot = actInfo[k];
        // The lock is tested before the build flag, so an unbuilt act beyond the total shows the
        // lock. With a total of 1, slots 2 to 4 are locked while the tutorial falls through to the
        // build test.
        if (k > total && k != tutorialSlot) {
            SetFace(slot, lockSprite.Get(), false);
        } else if (!slot.isActBuild) {
            SetFace(slot, commingSoon.Get(), false);
            // Skips the enlarging below: an unbuilt slot keeps its size even when it is the next
            // act.
            continue;
        } else {
            SetFace(slot, unLockSprite.Get(), true);
        }
        if (k == total) Scale(slot, 1.2f);
    }
    SetActive(continueBtn, false);
}

void Acts::EnableStartBtn(int index) {
    if (index < 0 || index >= static_cast<int>(actInfo.size())) {
        engine::Log::Error("Acts: there is no slot " + std::to_string(index) + "; no act is chosen");
        return;
    }
    // Every slot goes back to normal size first, so a change of choice leaves one enlarged.
    for (ActInfo& slot : actInfo)
        Scale(slot, 1);
    Scale(actInfo[index], 1.2f);
    // The tutorial is stored as -1; other slots store their own index.
    Constants::SetCurrentActPlaying(index == tutorialSlot ? -1 : index);
    SetActive(continueBtn, true);
}

// The argument is ignored, because EnableStartBtn has already stored the act.
void Acts::StartGame(int /*actNo*/) {
    if (auto* ads = AdsManager::Instance()) ads->ShowAds(false);
    // The loading scene loads the stored level; with none stored it would wait for ever, so the
    // play scene is named when nothing is.
    if (engine::StoredSettings::GetString("LevelToLoad", "").empty())
        engine::StoredSettings::SetString("LevelToLoad", "GAMEPLAY");
    engine::SceneManager::LoadScene("Loading");
}
