/*
 * Carries ad results and load requests from whatever thread they arise on to a routine on the main
 * thread. Each static post hands StartOnMain a small factory and its values; the queued closure
 * finds or makes the hand-off object and starts the factory's routine there. GiveReward("coins",
 * 50), for example, ends in Constants::RewardedAd("coins", 50).
 */
#include "flow/main_thread_handle_work.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/services/main_thread.h"
#include "flow/ads_manager.h"
#include "framework/constants.h"

using namespace engine;

void MainThreadHandleWork::Awake() {
    // The latest object to wake takes over the handle, even if another already held it.
    instance.Reset(this);
    DontDestroyOnLoad(&gameObject());
}

// The first scene holds the hand-off object; a scene played on its own may not, and an
// outcome must not be lost for that.
MainThreadHandleWork& MainThreadHandleWork::EnsureInstance() {
    if (MainThreadHandleWork* w = instance.Get()) return *w;
    // An object already in the scene is adopted before a new one is made, which avoids a needless
    // second one.
    if (auto* found = FindObjectOfType<MainThreadHandleWork>()) {
        instance.Reset(found);
        return *found;
    }
    GameObject* go = GameObject::Create("MainThreadHandleWork");
    return *go->AddComponent<MainThreadHandleWork>();
}

// A plain function pointer accepts only lambdas without captures, so a post cannot carry
// references to its caller's stack; everything travels in the three value arguments.
void MainThreadHandleWork::StartOnMain(Routine (*make)(MainThreadHandleWork&, const std::string&, int, bool),
                                       std::string rewardType, int reward, bool closed) {
    MainThreadDispatcher::Enqueue([make, rewardType = std::move(rewardType), reward, closed] {
        // The lookup belongs inside the closure, because it may search the scene or create an
        // object.
        MainThreadHandleWork& w = EnsureInstance();
        w.StartCoroutine(make(w, rewardType, reward, closed));
    });
}

void MainThreadHandleWork::GiveReward(const std::string& rewardType, int reward) {
    StartOnMain(
        [](MainThreadHandleWork& w, const std::string& t, int r, bool) { return w.RewardOnMain(t, r); },
        rewardType, reward, false);
}

void MainThreadHandleWork::RewardedShowFailed(const std::string& rewardType, int reward, bool userClosedAd) {
    StartOnMain([](MainThreadHandleWork& w, const std::string& t, int r,
                   bool c) { return w.RewardedShowFailOnMain(t, r, c); },
                rewardType, reward, userClosedAd);
}

void MainThreadHandleWork::RequestAndLoadRewardedInterstitialAd() {
    StartOnMain([](MainThreadHandleWork& w, const std::string&, int,
                   bool) { return w.RewardedInterstitialLoadMain(); },
                {}, 0, false);
}

void MainThreadHandleWork::RequestAndLoadRewardedAd() {
    StartOnMain([](MainThreadHandleWork& w, const std::string&, int, bool) { return w.RewardedLoadMain(); },
                {}, 0, false);
}

void MainThreadHandleWork::RequestInterstitial() {
    StartOnMain(
        [](MainThreadHandleWork& w, const std::string&, int, bool) { return w.interstitialAdLoanMain(); }, {},
        0, false);
}

// The string is taken by value so that the coroutine keeps its own copy; the one passed in belongs
// to the queued closure, which may be gone once the routine has waited.
Routine MainThreadHandleWork::RewardOnMain(std::string rewardType, int reward) {
    Constants::RewardedAd(rewardType, reward);
    co_await WaitForNextFrame{};
}

Routine MainThreadHandleWork::RewardedShowFailOnMain(std::string rewardType, int reward, bool userClosedAd) {
    Constants::RewardedAdFailedShow(rewardType, reward, userClosedAd);
    co_await WaitForNextFrame{};
}

Routine MainThreadHandleWork::RewardedLoadMain() {
    if (AdsManager* m = AdsManager::Instance()) m->RequestAndLoadRewardedAd();
    co_await WaitForNextFrame{};
}

Routine MainThreadHandleWork::RewardedInterstitialLoadMain() {
    if (AdsManager* m = AdsManager::Instance()) m->RequestAndLoadRewardedInterstitialAd();
    co_await WaitForNextFrame{};
}

Routine MainThreadHandleWork::interstitialAdLoanMain() {
    // Loads into the interstitial object that already exists, and does nothing if the manager has
    // none.
    if (AdsManager* m = AdsManager::Instance())
        if (m->interstitialAd) m->interstitialAd->LoadAd(m->CreateAdRequest());
    co_await WaitForNextFrame{};
}

VREX_REFLECT(MainThreadHandleWork) {
    t.Base<Behaviour>();
}
