#pragma once
// The mobile ad client, as the game sees it: start-up with a completion, the request
// configuration, the mediation adapters' consent calls, requests with extras and keywords, and
// the five formats with their events. It is a stand-in over the simulated AdNetwork: every event
// and completion arrives on the network's thread, never on the main thread, so a handler may
// only copy values, set atomic flags and post work (MainThreadExecutor, MainThreadDispatcher).
//
// Ad objects are shared: the network keeps one alive until its pending answers are delivered.
// A destroyed ad, or a load replaced by a newer load of the same object, delivers nothing more.

#include "engine/services/ad_network.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace engine::ads {

// A list of handlers that can be raised from the network thread while the game adds to it.
template <typename... Args> class AdEvent {
public:
    void operator+=(std::function<void(Args...)> handler) {
        std::lock_guard lock(mutex);
        handlers.push_back(std::move(handler));
    }
    void Clear() {
        std::lock_guard lock(mutex);
        handlers.clear();
    }
    std::size_t Count() const {
        std::lock_guard lock(mutex);
        return handlers.size();
    }
    void Raise(Args... args) const {
        std::vector<std::function<void(Args...)>> copy;
        {
            std::lock_guard lock(mutex);
            copy = handlers;
        }
        for (auto& h : copy)
            h(args...);
    }

private:
    mutable std::mutex mutex;
    std::vector<std::function<void(Args...)>> handlers;
};

struct AdError {
    int code = 0;
    std::string message;
};

struct Reward {
    std::string type = "coins";
    double amount = 1;
};

struct AdValue {
    long long valueMicros = 0;
    std::string currencyCode = "USD";
};

struct InitializationStatus {
    bool ready = true;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };

struct AdSize {
    int width = 320;
    int height = 50;
    bool fullWidth = false;
    static AdSize Banner() { return {320, 50, false}; }
    // The full screen width, with a height that suits the device.
    static AdSize SmartBanner() { return {-1, 50, true}; }
};

enum class ScreenOrientation { Portrait, LandscapeLeft, LandscapeRight, Landscape };

struct RequestConfiguration {
    ChildDirectedTag tagForChildDirectedTreatment = ChildDirectedTag::Unspecified;
    std::vector<std::string> testDeviceIds;
};

// A built request: what travels with a load.
struct AdRequest {
    std::map<std::string, std::string> extras;
    std::vector<std::string> keywords;
    std::vector<ConsentCall> consent;
};

class AdRequestBuilder {
public:
    AdRequestBuilder& AddExtra(std::string key, std::string value);
    AdRequestBuilder& AddKeyword(std::string keyword);
    // Takes along the adapter consent calls made since the previous request was built.
    AdRequest Build();

private:
    AdRequest request;
};

class MobileAds {
public:
    // Starts the client once; a second call does not start it again, its completion is still
    // called once the client is ready. Loads asked for before the client is ready wait for it.
    static void Initialize(std::function<void(const InitializationStatus&)> onComplete);
    static bool IsInitialized();
    static int InitializeCalls();
    static void SetRequestConfiguration(const RequestConfiguration& configuration);
    static RequestConfiguration GetRequestConfiguration();
    // Pause the app while a full-screen ad shows (honoured by one platform only).
    static void SetAppPauseOnBackground(bool pause);
    static bool AppPauseOnBackground();
    // The client's public test units, for an empty unit.
    static std::string TestUnit(AdFormat format);
    // Forgets the client's state; the services system does this for each new game.
    static void Reset();
};

// The five mediation adapters' consent calls; each is recorded for the next request.
namespace mediation {
struct FirstAdapter {
    static void SetConsent(bool consent);
    static void SetMetaData(const std::string& key, const std::string& value);
};
struct SecondAdapter {
    static void SetGdprConsent(bool consent);
    static void SetUsPrivacyString(const std::string& value);
};
struct ThirdAdapter {
    static void SetUserConsent(bool consent);
    static void SetDoNotSell(bool doNotSell);
    static void SetIsAgeRestrictedUser(bool restricted);
    static bool IsAgeRestrictedUser();
};
struct FourthAdapter {
    static void SetConsentMetaData(const std::string& key, bool value);
};
struct FifthAdapter {
    static void SetConsentStatus(const std::string& status);
};
} // namespace mediation

class BannerView : public std::enable_shared_from_this<BannerView> {
public:
    static std::shared_ptr<BannerView> Create(std::string unit, AdSize size, AdPosition position);
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool IsLoaded() const { return loaded; }
    bool IsVisible() const { return visible; }
    bool IsDestroyed() const { return destroyed; }
    const std::string& Unit() const { return unit; }
    AdSize Size() const { return size; }
    AdPosition Position() const { return position; }

    AdEvent<> OnBannerAdLoaded;
    AdEvent<const AdError&> OnBannerAdLoadFailed;
    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;

    BannerView(std::string unit, AdSize size, AdPosition position);

private:
    std::string unit;
    AdSize size;
    AdPosition position;
    std::atomic<bool> loaded = false, visible = true, destroyed = false;
    std::atomic<int> generation = 0;
};

// An interstitial object that can be loaded again once it has been shown.
class InterstitialAd : public std::enable_shared_from_this<InterstitialAd> {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string unit);
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    void Destroy();
    bool IsDestroyed() const { return destroyed; }
    const std::string& Unit() const { return unit; }

    AdEvent<> OnAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<const AdError&> OnAdFailedToShow;
    AdEvent<> OnAdClosed;

    explicit InterstitialAd(std::string unit);

private:
    std::string unit;
    std::atomic<int> state = 0; // see ad_client.cpp
    std::atomic<bool> destroyed = false;
    std::atomic<int> generation = 0;
};

// A rewarded video: one object per load.
class RewardedAd : public std::enable_shared_from_this<RewardedAd> {
public:
    static std::shared_ptr<RewardedAd> Create(std::string unit);
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    void Show();
    void Destroy();
    const std::string& Unit() const { return unit; }

    AdEvent<> OnAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<const AdError&> OnAdFailedToShow;
    AdEvent<> OnAdClosed;
    AdEvent<const Reward&> OnUserEarnedReward;

    explicit RewardedAd(std::string unit);

private:
    std::string unit;
    std::atomic<int> state = 0;
    std::atomic<bool> destroyed = false;
    std::atomic<int> generation = 0;
};

class RewardedInterstitialAd : public std::enable_shared_from_this<RewardedInterstitialAd> {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;
    static void Load(const std::string& unit, const AdRequest& request, LoadCallback onLoaded);
    bool CanShowAd() const;
    // The reward callback is called on the network thread when the viewer earns the reward.
    void Show(std::function<void(const Reward&)> onReward);
    void Destroy();
    const std::string& Unit() const { return unit; }

    AdEvent<const AdError&> OnAdFailedToPresentFullScreenContent;
    AdEvent<> OnAdDidPresentFullScreenContent;
    AdEvent<const AdValue&> OnPaidEvent;
    AdEvent<> OnAdDidDismissFullScreenContent;

    explicit RewardedInterstitialAd(std::string unit);

private:
    std::string unit;
    std::atomic<int> state = 0;
    std::atomic<bool> destroyed = false;
};

class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;
    static void Load(const std::string& unit, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback onLoaded);
    bool CanShowAd() const;
    void Show();
    void Destroy();
    const std::string& Unit() const { return unit; }
    ScreenOrientation Orientation() const { return orientation; }

    AdEvent<> OnAdDidDismissFullScreenContent;
    AdEvent<const AdError&> OnAdFailedToPresentFullScreenContent;
    AdEvent<> OnAdDidPresentFullScreenContent;

    AppOpenAd(std::string unit, ScreenOrientation orientation);

private:
    std::string unit;
    ScreenOrientation orientation;
    std::atomic<int> state = 0;
    std::atomic<bool> destroyed = false;
};

} // namespace engine::ads
