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

namespace detail {
// One showing of a full-screen ad as the network plays it; each step runs on its thread.
struct Playback {
    std::function<void(const AdError&)> failed;
    std::function<void()> opened;
    std::function<void()> rewarded; // empty for formats without a reward
    std::function<void()> closed;
};
} // namespace detail

// What every format shares: its unit and one load and show state machine, written once so that
// a fix lands in every format. Empty, loading, loaded, showing, used; a load starts again from
// any of them. A load replaced by a newer one, or an object destroyed, delivers nothing more;
// an ad shows once per load; the end of a showing leaves a reload asked for meanwhile alone.
class AdObject : public std::enable_shared_from_this<AdObject> {
public:
    const std::string& Unit() const { return unit; }
    bool IsDestroyed() const { return destroyed; }
    virtual ~AdObject() = default;

protected:
    AdObject(AdFormat format, std::string unit);
    // `deliver` runs on the network thread with the answer of this load, unless it is stale.
    void StartLoad(const AdRequest& request, std::function<void(const std::optional<AdError>&)> deliver);
    bool IsReady() const;
    // Plays the loaded ad; false, and nothing plays, when there is none.
    bool StartShow(detail::Playback playback);
    // True the first time only.
    bool MarkDestroyed();

private:
    AdFormat format;
    std::string unit;
    std::atomic<int> state = 0;
    std::atomic<bool> destroyed = false;
    std::atomic<int> generation = 0;
};

class BannerView : public AdObject {
public:
    static std::shared_ptr<BannerView> Create(std::string unit, AdSize size, AdPosition position);
    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();
    bool IsLoaded() const { return IsReady(); }
    bool IsVisible() const { return visible; }
    AdSize Size() const { return size; }
    AdPosition Position() const { return position; }

    AdEvent<> OnBannerAdLoaded;
    AdEvent<const AdError&> OnBannerAdLoadFailed;
    AdEvent<> OnAdFullScreenContentOpened;
    AdEvent<> OnAdFullScreenContentClosed;

    BannerView(std::string unit, AdSize size, AdPosition position);

private:
    AdSize size;
    AdPosition position;
    std::atomic<bool> visible = true;
};

// The interstitial and the rewarded video load and show alike and tell the same events.
class FullScreenAd : public AdObject {
public:
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const { return IsReady(); }
    void Destroy() { MarkDestroyed(); }

    AdEvent<> OnAdLoaded;
    AdEvent<const AdError&> OnAdFailedToLoad;
    AdEvent<> OnAdOpening;
    AdEvent<const AdError&> OnAdFailedToShow;
    AdEvent<> OnAdClosed;

protected:
    using AdObject::AdObject;
    // `rewarded` is empty for a format without a reward.
    void ShowFullScreen(std::function<void()> rewarded);
};

// An interstitial object that can be loaded again once it has been shown.
class InterstitialAd : public FullScreenAd {
public:
    static std::shared_ptr<InterstitialAd> Create(std::string unit);
    void Show();

    explicit InterstitialAd(std::string unit);
};

// A rewarded video: one object per load.
class RewardedAd : public FullScreenAd {
public:
    static std::shared_ptr<RewardedAd> Create(std::string unit);
    void Show();

    AdEvent<const Reward&> OnUserEarnedReward;

    explicit RewardedAd(std::string unit);
};

class RewardedInterstitialAd : public AdObject {
public:
    using LoadCallback = std::function<void(std::shared_ptr<RewardedInterstitialAd>, std::optional<AdError>)>;
    static void Load(const std::string& unit, const AdRequest& request, LoadCallback onLoaded);
    bool CanShowAd() const { return IsReady(); }
    // The reward callback is called on the network thread when the viewer earns the reward.
    void Show(std::function<void(const Reward&)> onReward);
    void Destroy() { MarkDestroyed(); }

    AdEvent<const AdError&> OnAdFailedToPresentFullScreenContent;
    AdEvent<> OnAdDidPresentFullScreenContent;
    AdEvent<const AdValue&> OnPaidEvent;
    AdEvent<> OnAdDidDismissFullScreenContent;

    explicit RewardedInterstitialAd(std::string unit);
};

class AppOpenAd : public AdObject {
public:
    using LoadCallback = std::function<void(std::shared_ptr<AppOpenAd>, std::optional<AdError>)>;
    static void Load(const std::string& unit, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback onLoaded);
    bool CanShowAd() const { return IsReady(); }
    void Show();
    void Destroy() { MarkDestroyed(); }
    ScreenOrientation Orientation() const { return orientation; }

    AdEvent<> OnAdDidDismissFullScreenContent;
    AdEvent<const AdError&> OnAdFailedToPresentFullScreenContent;
    AdEvent<> OnAdDidPresentFullScreenContent;

    AppOpenAd(std::string unit, ScreenOrientation orientation);

private:
    ScreenOrientation orientation;
};

} // namespace engine::ads
