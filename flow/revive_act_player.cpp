#include "flow/revive_act_player.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "flow/ads_manager.h"
#include "framework/constants.h"
#include "framework/vrex_game_manager.h"

VREX_REFLECT(ReviveActPlayer) {
    t.Base<engine::Behaviour>();
    t.Field("CountDown", &ReviveActPlayer::CountDown);
    t.Method("ShowAd", &ReviveActPlayer::ShowAd);
    t.Method("SkipAd", &ReviveActPlayer::SkipAd);
}

void ReviveActPlayer::Awake() {
    revivePanel.Reset(&gameObject());
}

void ReviveActPlayer::OnEnable() {
    StartCoroutine(Countdown());
}

engine::Routine ReviveActPlayer::Countdown() {
    // Game time: the offer waits while the game is paused.
    for (int t = 10; t > 0;) {
        --t;
        if (engine::Text* text = CountDown.Get()) text->SetText(std::to_string(t));
        co_await engine::WaitForSeconds(1);
    }
    OpenDeadPanel();
    if (AdsManager::Instance())
        AdsManager::LogEvent("Player_Dead_Act_" + std::to_string(Constants::CurrentActPlaying() + 1));
    // Hiding the panel ends this routine with the panel's other ones; nothing may follow it.
    gameObject().SetActive(false);
}

void ReviveActPlayer::OpenDeadPanel() {
    auto* gm = Vrex_GameManager::Instance();
    if (!gm) return;
    if (engine::GameObject* dead = gm->PlayerDeadPanel.Get()) dead->SetActive(true);
    if (engine::GameObject* buttons = gm->GameplayButtonsPanel.Get()) buttons->SetActive(false);
}

void ReviveActPlayer::ShowAd() {
    // Without the first scene there is no ad manager: the offer simply runs its course.
    AdsManager* ads = AdsManager::Instance();
    if (!ads) return;
    ads->ShowRewardedAd("ReviveActPlayer", 0);
    AdsManager::LogEvent("Revive_Clicked");
}

void ReviveActPlayer::SkipAd() {
    OpenDeadPanel();
    gameObject().SetActive(false);
}
