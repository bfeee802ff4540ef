#include "flow/revive_act_player.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/ui/text.h"
#include "flow/ads_manager.h"

#include <cmath>

VREX_REFLECT(ReviveActPlayer) {
    t.Base<engine::Behaviour>();
    t.Field("countdownText", &ReviveActPlayer::countdownText);
    t.Field("countdownTime", &ReviveActPlayer::countdownTime);
    t.Method("WatchAd", &ReviveActPlayer::WatchAd);
}

void ReviveActPlayer::Awake() {
    revivePanel.Reset(&gameObject());
}

void ReviveActPlayer::OnEnable() {
    StartCoroutine(Countdown());
}

engine::Routine ReviveActPlayer::Countdown() {
    // Real time: the offer runs out also while the game is stopped behind it.
    for (timeLeft = countdownTime; timeLeft > 0; timeLeft -= engine::Time::UnscaledDeltaTime()) {
        if (engine::Text* text = countdownText.Get())
            text->SetText(std::to_string(static_cast<int>(std::ceil(timeLeft))));
        co_await engine::WaitForNextFrame{};
    }
    timeLeft = 0;
    gameObject().SetActive(false);
}

void ReviveActPlayer::WatchAd() {
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowRewardedAd("ReviveActPlayer", 0);
}
