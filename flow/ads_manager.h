#pragma once
// The persistent object of the first scene: the consent and age gate, the ad client's set-up,
// every ad the game shows, and the one door to analytics.
//
// The ad client answers on its own thread. Its handlers here only copy values, set atomic flags
// and post work to the main thread; every ad object and scene object is touched on the main
// thread alone.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/services/ad_client.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace engine {
class Scene;
class Slider;
class Text;
} // namespace engine

class AdsManager : public engine::Behaviour {
public:
    bool showLogs = true;
    std::string AppId;
    std::string BannerID;
    std::string InterstitialID;
    std::string RewardedVideoID;
    engine::ads::AdPosition bannerPosition = engine::ads::AdPosition::Bottom;
    engine::ads::AdSize bannerAdSize = engine::ads::AdSize::SmartBanner();
    bool useRewardedInter = false;
    std::string RewardedInterID;
    bool UseAppOpenAd = false;
    std::string AppOpenAdID;
    engine::ads::ScreenOrientation AppOpenPlacement = engine::ads::ScreenOrientation::Landscape;
    std::string moreGamesLink;
    std::string PrivacyPolicyLink;
    engine::Handle<engine::Text> AgeValue;
    engine::Handle<engine::Slider> AgeSlider;
    std::shared_ptr<engine::ads::BannerView> bannerView;
    std::shared_ptr<engine::ads::InterstitialAd> interstitialAd;
    std::shared_ptr<engine::ads::RewardedAd> rewardedAd;
    std::shared_ptr<engine::ads::RewardedInterstitialAd> rewardedInterstitialAd;
    std::shared_ptr<engine::ads::AppOpenAd> AppOpenad;
    engine::Handle<engine::GameObject> adsConsentPopup;
    engine::Handle<engine::GameObject> AgeConsent;
    std::string nextSceneName = "LoadNextScene";
    float timeToLoadNextScene = 3;
    // Written by the banner's handlers on the ad client's thread; shared so that a late answer
    // never reaches a destroyed manager.
    std::shared_ptr<std::atomic<bool>> IsBannerAdShowing = std::make_shared<std::atomic<bool>>(false);
    int adcounter = 0;
    bool showingAd = false;

    // The reward id and amount of the rewarded ad last asked for. Read on the ad client's
    // thread when an outcome arrives, so only through these.
    static std::string RewardType();
    static int Reward();
    static void SetReward(const std::string& rewardType, int reward);

    static int PlayerAge();
    static void SetPlayerAge(int age);
    static int PlayerAcceptConcent();
    static void SetPlayerAcceptConcent(int value);

    static AdsManager* Instance();
    static void LogEvent(const std::string& name);

    // The gate.
    void SetConsent(int value);
    void CheckAge();
    void OnAgeChange();
    void InitAdsManager();
    void AwakeAdsmanager();
    void LoadNextScene(float delay);
    void DeleyedForNextScane();
    void OnPrivacyPolicy();

    // The client.
    void InitAdClient();
    void SetRequestConfiguration();
    engine::ads::AdRequest CreateAdRequest();
    // The request of the app-open ad and the rewarded interstitial: no adapter calls and no
    // keyword, yet never personalised without consent.
    engine::ads::AdRequest CreatePlainRequest();

    // Banner, interstitial and app-open ads.
    void ShowAds(bool showDelayPopup);
    void ShowBanner();
    void RequestBannerAd();
    void HideBanner();
    void HideBanner_Simple();
    void ChangedActiveScene(engine::Scene* current, engine::Scene* next);
    void RequestAndLoadInterstitialAd();
    void LoadOpenAppAd(bool showWhenLoad);
    void ShowOpenApp(float TimeDelay, bool LoadAd);
    engine::Routine _ShowOpenApp(float TimeDelay, bool LoadAd);

    // Rewarded ads.
    bool ShowRewardedAd(const std::string& rewardType, int reward);
    void ShowRewardedInterstitialAd();
    void RequestAndLoadRewardedAd();
    void RequestAndLoadRewardedInterstitialAd();
    bool IsRewardedAd();

    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

    // Build settings of the request configuration and of every request.
    static constexpr const char* testDeviceId = "6F2B9A41C08D4E37A5B1E9C2D7043F68";
    static constexpr const char* requestKeyword = "horror-game";
    // Real seconds a rewarded interstitial's reward may come after its dismissal and still count
    // as earned in time: only then is a dismissal without a reward reported as closed early.
    static constexpr float rewardAfterDismissSeconds = 1.0f;

private:
    static void HandleInitCompleteAction(const engine::ads::InitializationStatus& status);
    void Debug(const std::string& line) const;
    // Whether the stored consent and age are answers the gate could have given.
    bool HasStoredAnswer() const;
    // False, with a log line, until the request configuration tells the client who is playing.
    bool ReadyToRequest(const char* what) const;
    static void ReportRewardedInterstitialClosed(std::shared_ptr<std::atomic<int>> outcome, std::string type,
                                                 int amount);
    engine::Routine ClosedEarlyUnlessRewarded(std::shared_ptr<std::atomic<int>> outcome, std::string type,
                                              int amount);

    static inline engine::Handle<AdsManager> instance;
    static inline std::mutex rewardMutex;
    static inline std::string rewardType;
    static inline int reward = 0;

    int sceneListener = 0;
    bool answered = false;
    bool requestConfigured = false;
    // The app-open load asked for before the request configuration was set, with its show flag.
    std::optional<bool> pendingOpenApp;
    // How the loaded rewarded interstitial's showing ended, written on the client's thread by
    // its reward callback and its dismissal, in whichever order they come.
    std::shared_ptr<std::atomic<int>> rewardedInterOutcome;
};
