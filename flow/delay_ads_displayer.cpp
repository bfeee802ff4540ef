/*
 * Counts down on a popup and then shows a full-screen ad held by AdsManager. ShowDelayAd only
 * starts the showDelayed coroutine, which writes the number, waits sec1 and takes one off until
 * the counter falls below zero. The ad type matters only after the popup is hidden again.
 */
#include "flow/delay_ads_displayer.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/ui/text.h"
#include "flow/ads_manager.h"

#include <fmt/format.h>

#include <cmath>

using namespace engine;

void DelayAdsDisplayer::Awake() {
    instance.Reset(this);
    DontDestroyOnLoad(&gameObject());
}

void DelayAdsDisplayer::ShowDelayAd(AdType adType, float Delay, bool) {
    StartCoroutine(showDelayed(adType, Delay));
}

Routine DelayAdsDisplayer::showDelayed(AdType adType, float delay) {
    if (GameObject* p = popup.Get()) p->SetActive(true);
    counter = delay;
    // Zero is shown too, so a delay of 3 gives 3, 2, 1, 0 with four waits, and a negative delay
    // skips the loop.
    while (counter >= 0) {
        std::string shown = counter == std::floor(counter) ? std::to_string(static_cast<long long>(counter))
                                                           : fmt::format("{}", counter);
        if (engine::Text* t = counterText.Get()) t->SetText(shown);
        co_await WaitForSeconds(sec1);
        counter -= 1;
    }
    if (GameObject* p = popup.Get()) p->SetActive(false);
    AdsManager* m = AdsManager::Instance();
    if (!m) co_return;
    if (adType == AdType::openApp) {
        if (m->AppOpenad) {
            // Raised before Show, and only when there is an ad object to show.
            m->showingAd = true;
            m->AppOpenad->Show();
        }
    } else if (m->interstitialAd) {
        m->showingAd = true;
        m->interstitialAd->Show();
    }
}

[[maybe_unused]] static const bool adTypes = RegisterEnum<DelayAdsDisplayer::AdType>({
    {"interstitial", DelayAdsDisplayer::AdType::interstitial},
    {"openApp", DelayAdsDisplayer::AdType::openApp},
});

VREX_REFLECT(DelayAdsDisplayer) {
    t.Base<Behaviour>();
    t.Field("popup", &DelayAdsDisplayer::popup);
    t.Field("counterText", &DelayAdsDisplayer::counterText);
    t.Field("sec1", &DelayAdsDisplayer::sec1);
    t.Field("counter", &DelayAdsDisplayer::counter);
}
