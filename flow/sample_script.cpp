/*
 * Forwards its handlers' calls to the ad manager, the rating popup and the scene loader. The ad
 * and popup handlers look their target up when called and do nothing when there is none, so they
 * can be pressed in a scene without it.
 */
#include "flow/sample_script.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "flow/ads_manager.h"
#include "flow/rate_us_popup.h"

using namespace engine;

void SampleScript::Start() {
    Log::Info("Game time " + std::to_string(Time::GameTime()));
}

void SampleScript::OnInterstitial() {
    if (AdsManager* m = AdsManager::Instance()) m->ShowAds(false);
}

void SampleScript::OnRewarded() {
    if (AdsManager* m = AdsManager::Instance()) m->ShowRewardedAd("", 0);
}

void SampleScript::OnRewardedIn() {
    if (AdsManager* m = AdsManager::Instance()) m->ShowRewardedInterstitialAd();
}

void SampleScript::OnRewardedVd() {
    if (AdsManager* m = AdsManager::Instance()) m->ShowRewardedInterstitialAd();
}

void SampleScript::OnSceneSwitch(std::string SceneName) {
    Log::Info("Game time " + std::to_string(Time::GameTime()));
    // The ad request comes before the load, with no wait between them; the load runs even when
    // there is no ad manager.
    if (AdsManager* m = AdsManager::Instance()) m->ShowAds(false);
    SceneManager::LoadScene(SceneName);
}

void SampleScript::OnRateUs() {
    if (RateUS_Popup* r = RateUS_Popup::Instance()) r->CheckRateUS();
}

VREX_REFLECT(SampleScript) {
    t.Base<Behaviour>();
    t.Method("OnInterstitial", &SampleScript::OnInterstitial);
    t.Method("OnRewarded", &SampleScript::OnRewarded);
    t.Method("OnRewardedIn", &SampleScript::OnRewardedIn);
    t.Method("OnRewardedVd", &SampleScript::OnRewardedVd);
    t.Method("OnSceneSwitch", &SampleScript::OnSceneSwitch);
    t.Method("OnRateUs", &SampleScript::OnRateUs);
}
