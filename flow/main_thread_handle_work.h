#pragma once
// The hand-off of ad outcomes to the main thread. Its static posts are callable from any
// thread; each keeps its own values and starts one routine on the main thread in the next
// frame, which makes its one call, waits a frame and ends.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

#include <string>

class MainThreadHandleWork : public engine::Behaviour {
public:
    static MainThreadHandleWork* Instance() { return instance.Get(); }

    static void GiveReward(const std::string& rewardType, int reward);
    static void RewardedShowFailed(const std::string& rewardType, int reward, bool userClosedAd);
    static void RequestAndLoadRewardedInterstitialAd();
    static void RequestAndLoadRewardedAd();
    static void RequestInterstitial();

    engine::Routine RewardOnMain(std::string rewardType, int reward);
    engine::Routine RewardedShowFailOnMain(std::string rewardType, int reward, bool userClosedAd);
    engine::Routine RewardedLoadMain();
    engine::Routine RewardedInterstitialLoadMain();
    engine::Routine interstitialAdLoanMain();

    void Awake() override;

private:
    // Runs on the main thread: the routine starts on the hand-off object.
    static void StartOnMain(engine::Routine (*make)(MainThreadHandleWork&, const std::string&, int, bool),
                            std::string rewardType, int reward, bool closed);
    static MainThreadHandleWork& EnsureInstance();
    static inline engine::Handle<MainThreadHandleWork> instance;
};
