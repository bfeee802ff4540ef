/*
 * Answers ad loads and shows from the settings held by AdNetwork, on that network's schedule, and
 * records each request. MobileAds runs the start-up that loads wait for, with its state in one
 * mutex-guarded object. Every format derives from AdObject: StartLoad asks Answer for a result,
 * and StartShow, which the full-screen formats use, hands wrapped callbacks to Play. Mediation
 * adapters record consent calls, which AdRequestBuilder::Build puts into the request. An ad must
 * be loaded before it is shown, and loaded again before another show.
 */
#include "engine/services/ad_client.h"

#include "engine/core/runtime.h"
#include "engine/services/main_thread.h"

namespace engine::ads {
namespace {

// A load goes from Loading to Loaded, or back to Empty on an error. A show takes Loaded to Showing
// and ends in Used, whether it played or failed. The enum is unscoped so that its values convert
// to the int kept in AdObject's state.
enum State { Empty = 0, Loading = 1, Loaded = 2, Showing = 3, Used = 4 };

// The mutex guards every other field. It is not recursive, so callbacks that may call back into
// MobileAds must run after it is released.
struct ClientState {
    std::mutex mutex;
    bool started = false, ready = false;
    int initializeCalls = 0;
    std::vector<std::function<void(const InitializationStatus&)>> waiting;
    std::vector<std::function<void()>> deferred;
    RequestConfiguration configuration;
    bool pauseOnBackground = false;
    bool ageRestricted = false;
};

// Created on first use and shared by the whole process, so its state outlives any one runtime
// until Reset.
ClientState& Client() {
    static ClientState c;
    return c;
}

AdNetwork& Net() {
    return AdNetwork::Get();
}

std::string Describe(AdFormat f, const std::string& unit) {
    return std::string(FormatName(f)) + " (" + unit + ")";
}

// Decides the answer of a load now and delivers it after the format's latency, counted from
// the moment the client is ready: a load asked for before start-up waits for it.
void Answer(AdFormat format, const std::string& unit, const AdRequest& request,
            std::function<void(std::optional<AdError>)> deliver) {
    RequestRecord record;
    record.format = format;
    record.unit = unit;
    record.extras = request.extras;
    record.keywords = request.keywords;
    record.consent = request.consent;
    {
        // These three belong to the client, not the request, so they are read as they stand when
        // the load is asked for.
        std::lock_guard lock(Client().mutex);
        record.childDirected = Client().configuration.tagForChildDirectedTreatment;
        record.testDevices = Client().configuration.testDeviceIds;
        record.ageRestricted = Client().ageRestricted;
    }
    Net().Record(std::move(record));
    const FormatSettings& s = Net().Settings().Of(format);
    std::optional<AdError> error;
    // The outcome is fixed here, before any waiting. Without a configured text a missed fill is
    // code 3, "No fill."; a configured text is sent with code 0.
    if (!Net().DrawFill(format)) error = s.error.empty() ? AdError{3, "No fill."} : AdError{0, s.error};
    Net().Trace(Describe(format, unit) + " requested");
    double latency = s.latency;
    // Scheduling is wrapped up so that it can run now or at start-up. With a latency of 2, a load
    // asked for before the client is ready is answered 2 after it becomes ready. The latency is
    // copied, so later changes to the settings don't affect this load.
    auto send = [latency, deliver = std::move(deliver), error] {
        Net().Schedule(latency, [deliver, error] { deliver(error); });
    };
    {
        std::lock_guard lock(Client().mutex);
        // The check and the push share one lock with the start-up step, which sets ready and takes
        // the list together. Otherwise a load could be added just after the list was emptied and
        // never be sent.
        if (!Client().ready) {
            Client().deferred.push_back(std::move(send));
            return;
        }
    }
    send();
}

// The pause goes through the main-thread dispatcher. The runtime is looked up when the task runs,
// and without one nothing happens.
void PostApplicationPaused(bool paused) {
    MainThreadDispatcher::Enqueue([paused] {
        if (auto* rt = Runtime::CurrentOrNull()) rt->SetApplicationPaused(paused);
    });
}

// A full-screen ad on screen: it opens (the app goes to the background), plays, and closes
// (the app comes back), with the reward before or after the close as the settings say.
void Play(AdFormat format, const std::string& unit, detail::Playback p) {
    const FormatSettings& s = Net().Settings().Of(format);
    std::string name = Describe(format, unit);
    // A failed show never opens: the app is not paused, and neither the opened nor the closed
    // callback runs.
    if (s.showFails) {
        Net().Schedule(0, [p, name] {
            Net().Trace(name + " failed to show");
            p.failed(AdError{1, "The ad could not be shown."});
        });
        return;
    }
    // An empty reward callback marks a format without rewards, which always plays its full length.
    // The viewer setting matters only for rewarded formats: closing early at a duration of 30 ends
    // the ad at 12 and gives no reward.
    bool watched = s.viewer == ViewerChoice::WatchToEnd || !p.rewarded;
    bool rewardFirst = s.rewardBeforeClose;
    double length = watched ? s.duration : s.duration * 0.4;
    Net().Schedule(0, [p, name] {
        Net().Trace(name + " showing");
        PostApplicationPaused(true);
        p.opened();
    });
    Net().Schedule(length, [p, name, watched, rewardFirst] {
        bool reward = watched && p.rewarded;
        Net().Trace(name + (p.rewarded ? (watched ? " watched to the end" : " closed early") : " closed"));
        // The reward is given at most once, on one side of the close or the other. The app is told
        // to resume after these callbacks have run.
        if (reward && rewardFirst) p.rewarded();
        p.closed();
        if (reward && !rewardFirst) p.rewarded();
        PostApplicationPaused(false);
    });
}

void ReportLoad(AdFormat format, const std::string& unit, const std::optional<AdError>& error) {
    if (error)
        Net().Trace(Describe(format, unit) + " failed to load: " + error->message);
    else
        Net().Trace(Describe(format, unit) + " loaded");
}

} // namespace

// ---- requests and start-up

AdRequestBuilder& AdRequestBuilder::AddExtra(std::string key, std::string value) {
    request.extras[std::move(key)] = std::move(value);
    return *this;
}

AdRequestBuilder& AdRequestBuilder::AddKeyword(std::string keyword) {
    request.keywords.push_back(std::move(keyword));
    return *this;
}

// Consent calls enter the request here, so an adapter call made after Build is not part of it. The
// request is returned as a copy, and the builder keeps its extras and keywords for a further
// Build.
AdRequest AdRequestBuilder::Build() {
    request.consent = Net().TakeConsentCalls();
    return request;
}

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    std::lock_guard lock(Client().mutex);
    ++Client().initializeCalls;
    // Once ready, the callback is still scheduled rather than called directly, because the mutex
    // is held here.
    if (Client().ready) {
        Net().Schedule(0, [onComplete] {
            if (onComplete) onComplete(InitializationStatus{});
        });
        return;
    }
    if (onComplete) Client().waiting.push_back(std::move(onComplete));
    // Calls made during start-up add their callback and stop here, so a single start-up serves
    // them all. Each call is still counted.
    if (Client().started) return;
    Client().started = true;
    Net().Trace("client starting");
    // The scheduled step locks the same mutex, so it must not run inside this call to Schedule.
    Net().Schedule(Net().Settings().initLatency, [] {
        std::vector<std::function<void(const InitializationStatus&)>> waiting;
        std::vector<std::function<void()>> deferred;
        {
            std::lock_guard lock(Client().mutex);
            Client().ready = true;
            // Both lists are moved out under the lock and run after it is released, since a
            // callback may ask for a load or call IsInitialized, which lock it again.
            waiting.swap(Client().waiting);
            deferred.swap(Client().deferred);
        }
        Net().Trace("client ready");
        // Loads that were waiting are scheduled before the completion callbacks run, and so before
        // any load those callbacks ask for.
        for (auto& send : deferred)
            send();
        for (auto& w : waiting)
            w(InitializationStatus{});
    });
}

bool MobileAds::IsInitialized() {
    std::lock_guard lock(Client().mutex);
    return Client().ready;
}

int MobileAds::InitializeCalls() {
    std::lock_guard lock(Client().mutex);
    return Client().initializeCalls;
}

void MobileAds::SetRequestConfiguration(const RequestConfiguration& configuration) {
    std::lock_guard lock(Client().mutex);
    Client().configuration = configuration;
}

RequestConfiguration MobileAds::GetRequestConfiguration() {
    std::lock_guard lock(Client().mutex);
    return Client().configuration;
}

void MobileAds::SetAppPauseOnBackground(bool pause) {
    std::lock_guard lock(Client().mutex);
    Client().pauseOnBackground = pause;
}

bool MobileAds::AppPauseOnBackground() {
    std::lock_guard lock(Client().mutex);
    return Client().pauseOnBackground;
}

std::string MobileAds::TestUnit(AdFormat format) {
    return "test-unit/" + std::string(FormatName(format));
}

// Waiting callbacks and deferred loads are dropped without being called, so an ad whose load was
// deferred gets no answer from it.
void MobileAds::Reset() {
    std::lock_guard lock(Client().mutex);
    Client().started = Client().ready = false;
    Client().initializeCalls = 0;
    Client().waiting.clear();
    Client().deferred.clear();
    Client().configuration = {};
    Client().pauseOnBackground = false;
    Client().ageRestricted = false;
}

// ---- mediation adapters

namespace mediation {
namespace {
std::string Flag(bool b) {
    return b ? "true" : "false";
}
// Every value is recorded as text: a flag becomes "true" or "false", and a key with its value
// becomes "key=value".
void Call(const char* adapter, const char* call, std::string value) {
    Net().RecordConsent({adapter, call, std::move(value)});
}
} // namespace
void FirstAdapter::SetConsent(bool consent) {
    Call("first", "SetConsent", Flag(consent));
}
void FirstAdapter::SetMetaData(const std::string& key, const std::string& value) {
    Call("first", "SetMetaData", key + "=" + value);
}
void SecondAdapter::SetGdprConsent(bool consent) {
    Call("second", "SetGdprConsent", Flag(consent));
}
void SecondAdapter::SetUsPrivacyString(const std::string& value) {
    Call("second", "SetUsPrivacyString", value);
}
void ThirdAdapter::SetUserConsent(bool consent) {
    Call("third", "SetUserConsent", Flag(consent));
}
void ThirdAdapter::SetDoNotSell(bool doNotSell) {
    Call("third", "SetDoNotSell", Flag(doNotSell));
}
// Belongs to the request configuration rather than to one request: every record shows its state.
void ThirdAdapter::SetIsAgeRestrictedUser(bool restricted) {
    std::lock_guard lock(Client().mutex);
    Client().ageRestricted = restricted;
}
bool ThirdAdapter::IsAgeRestrictedUser() {
    std::lock_guard lock(Client().mutex);
    return Client().ageRestricted;
}
void FourthAdapter::SetConsentMetaData(const std::string& key, bool value) {
    Call("fourth", "SetConsentMetaData", key + "=" + Flag(value));
}
void FifthAdapter::SetConsentStatus(const std::string& status) {
    Call("fifth", "SetConsentStatus", status);
}
} // namespace mediation

// ---- the state machine every format shares

AdObject::AdObject(AdFormat f, std::string u) : format(f), unit(std::move(u)) {}

// The object must be owned by a shared_ptr, or shared_from_this throws; the Create and Load
// functions see to that. The captured pointer keeps the ad alive until its answer arrives, which
// also keeps valid the plain this that callers capture in deliver.
void AdObject::StartLoad(const AdRequest& request,
                         std::function<void(const std::optional<AdError>&)> deliver) {
    if (destroyed) return;
    int gen = ++generation;
    state = Loading;
    auto self = shared_from_this();
    Answer(format, unit, request, [self, gen, deliver = std::move(deliver)](std::optional<AdError> error) {
        // Only the newest load counts. If a second load starts before the first is answered, the
        // generation goes from 1 to 2, and the answer carrying 1 is dropped without a trace or an
        // event. Destroying the ad drops its answer too.
        if (self->destroyed || self->generation != gen) return;
        ReportLoad(self->format, self->unit, error);
        // The state is set before the callback, so a handler can check IsReady or show the ad at
        // once.
        self->state = error ? Empty : Loaded;
        deliver(error);
    });
}

bool AdObject::IsReady() const {
    return !destroyed && state == Loaded;
}

// Returns false, with no callback called, unless the ad is loaded and not destroyed. The exchange
// claims the ad in one step, so of two simultaneous calls only one can show it.
bool AdObject::StartShow(detail::Playback p) {
    int expected = Loaded;
    if (destroyed || !state.compare_exchange_strong(expected, Showing)) return false;
    auto self = shared_from_this();
    // Only Showing becomes Used. If a new load or a destroy has changed the state during the show,
    // that state is kept.
    auto end = [self] {
        int showing = Showing;
        self->state.compare_exchange_strong(showing, Used);
    };
    // The state is ended before the caller's callback, so a load started from a failed or closed
    // handler is not overwritten. Both wrappers also hold the ad alive until playback is over.
    p.failed = [end, failed = std::move(p.failed)](const AdError& e) {
        end();
        failed(e);
    };
    p.closed = [end, closed = std::move(p.closed)] {
        end();
        closed();
    };
    Play(format, unit, std::move(p));
    return true;
}

// Only the first call returns true, which lets a caller do its clean-up once.
bool AdObject::MarkDestroyed() {
    if (destroyed.exchange(true)) return false;
    state = Empty;
    return true;
}

// ---- banner

BannerView::BannerView(std::string u, AdSize s, AdPosition p)
    : AdObject(AdFormat::Banner, std::move(u)), size(s), position(p) {}

std::shared_ptr<BannerView> BannerView::Create(std::string unit, AdSize size, AdPosition position) {
    return std::make_shared<BannerView>(std::move(unit), size, position);
}

void BannerView::LoadAd(const AdRequest& request) {
    StartLoad(request, [this](const std::optional<AdError>& error) {
        if (error)
            OnBannerAdLoadFailed.Raise(*error);
        else
            OnBannerAdLoaded.Raise();
    });
}

// A banner's visibility is a flag of its own: it needs no loaded ad and does not use up the loaded
// state.
void BannerView::Show() {
    visible = true;
}

void BannerView::Hide() {
    visible = false;
}

void BannerView::Destroy() {
    if (!MarkDestroyed()) return;
    visible = false;
    Net().Trace(Describe(AdFormat::Banner, Unit()) + " destroyed");
}

// ---- interstitial and rewarded video

void FullScreenAd::LoadAd(const AdRequest& request) {
    StartLoad(request, [this](const std::optional<AdError>& error) {
        if (error)
            OnAdFailedToLoad.Raise(*error);
        else
            OnAdLoaded.Raise();
    });
}

// An empty callback means the format has no reward. If StartShow refuses, none of the events is
// raised.
void FullScreenAd::ShowFullScreen(std::function<void()> rewarded) {
    StartShow({[this](const AdError& e) { OnAdFailedToShow.Raise(e); }, [this] { OnAdOpening.Raise(); },
               std::move(rewarded), [this] { OnAdClosed.Raise(); }});
}

InterstitialAd::InterstitialAd(std::string u) : FullScreenAd(AdFormat::Interstitial, std::move(u)) {}

std::shared_ptr<InterstitialAd> InterstitialAd::Create(std::string unit) {
    return std::make_shared<InterstitialAd>(std::move(unit));
}

void InterstitialAd::Show() {
    ShowFullScreen(nullptr);
}

RewardedAd::RewardedAd(std::string u) : FullScreenAd(AdFormat::Rewarded, std::move(u)) {}

std::shared_ptr<RewardedAd> RewardedAd::Create(std::string unit) {
    return std::make_shared<RewardedAd>(std::move(unit));
}

void RewardedAd::Show() {
    ShowFullScreen([this] { OnUserEarnedReward.Raise(Reward{}); });
}

// ---- rewarded interstitial

RewardedInterstitialAd::RewardedInterstitialAd(std::string u)
    : AdObject(AdFormat::RewardedInterstitial, std::move(u)) {}

// The callback's capture holds the new ad while it loads. On success the caller receives a shared
// pointer to it, on an error a null pointer and the error.
void RewardedInterstitialAd::Load(const std::string& unit, const AdRequest& request, LoadCallback onLoaded) {
    auto ad = std::make_shared<RewardedInterstitialAd>(unit);
    ad->StartLoad(request, [ad, onLoaded](const std::optional<AdError>& error) {
        if (onLoaded) onLoaded(error ? nullptr : ad, error);
    });
}

// The reward step is passed on even when onReward is empty, so the ad still counts as rewarded and
// the viewer setting still applies.
void RewardedInterstitialAd::Show(std::function<void(const Reward&)> onReward) {
    StartShow({[this](const AdError& e) { OnAdFailedToPresentFullScreenContent.Raise(e); },
               [this] {
                   OnAdDidPresentFullScreenContent.Raise();
                   // Raised at each opening, right after the presented event and always with the
                   // same value.
                   OnPaidEvent.Raise(AdValue{1000, "USD"});
               },
               [onReward] {
                   if (onReward) onReward(Reward{});
               },
               [this] { OnAdDidDismissFullScreenContent.Raise(); }});
}

// ---- app open

AppOpenAd::AppOpenAd(std::string u, ScreenOrientation o)
    : AdObject(AdFormat::AppOpen, std::move(u)), orientation(o) {}

// The ad reaches the caller only through onLoaded; with an empty callback it is released once the
// load is answered.
void AppOpenAd::Load(const std::string& unit, ScreenOrientation orientation, const AdRequest& request,
                     LoadCallback onLoaded) {
    auto ad = std::make_shared<AppOpenAd>(unit, orientation);
    ad->StartLoad(request, [ad, onLoaded](const std::optional<AdError>& error) {
        if (onLoaded) onLoaded(error ? nullptr : ad, error);
    });
}

// With no reward callback, the ad plays to its full length whatever the viewer setting.
void AppOpenAd::Show() {
    StartShow({[this](const AdError& e) { OnAdFailedToPresentFullScreenContent.Raise(e); },
               [this] { OnAdDidPresentFullScreenContent.Raise(); }, nullptr,
               [this] { OnAdDidDismissFullScreenContent.Raise(); }});
}

} // namespace engine::ads
