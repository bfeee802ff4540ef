/*
 * Drives the ad client, the simulated network, analytics and the main-thread queue end to end and
 * compares the results with exact expected values. ServicesFixture builds a runtime and puts the
 * network in manual mode, so simulated time passes when a test calls Advance or DeliverAll. Both
 * calls block until the network thread has run what fell due, which lets a test read the results
 * on the next line without sleeping. Handlers write into a Journal or into locals of the test, so
 * those must outlive the deliveries that touch them.
 */
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/services/ad_client.h"
#include "engine/services/analytics.h"
#include "engine/services/main_thread.h"
#include "engine/services/platform.h"
#include "engine/services/services.h"
#include "engine/storage/files.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <thread>
#include <type_traits>

using namespace engine;
using namespace engine::ads;

namespace {

// Members are built before the constructor body runs, so manual mode and the start-up latency are
// set after the Runtime exists. AdNetwork::Reset puts both back to their defaults, so a reset
// after this point undoes them.
struct ServicesFixture {
    ServicesFixture() {
        Log::SetConsoleEnabled(false);
        AdNetwork::Get().SetManual(true);
        AdNetwork::Get().Settings().initLatency = 0.1;
    }
    ~ServicesFixture() { Log::SetConsoleEnabled(true); }
    LogCapture log;
    Runtime rt{RuntimeOptions{}};
    AdNetwork& net = AdNetwork::Get();
    // Starts the client and delivers its completion, so later loads run on their own latency
    // instead of waiting for start-up. Tests that change initLatency do so before calling this.
    void Ready() {
        MobileAds::Initialize(nullptr);
        net.DeliverAll();
    }
};

// Everything the events said, in order, and from which thread.
struct Journal {
    std::mutex mutex;
    std::vector<std::string> lines;
    // Starts true and drops to false at the first entry from another thread. It is also true while
    // nothing has been recorded, so check it together with Lines.
    std::atomic<bool> offThread = true;
    // Called from inside network callbacks. ThreadId takes the network's mutex, which works
    // because the worker releases that mutex before it runs a callback.
    void Add(std::string s) {
        if (std::this_thread::get_id() != AdNetwork::Get().ThreadId()) offThread = false;
        std::lock_guard lock(mutex);
        lines.push_back(std::move(s));
    }
    std::vector<std::string> Lines() {
        std::lock_guard lock(mutex);
        return lines;
    }
};

// Keeps pauses and resumes in order, so a test can tell one pair from a repeated or missing call.
struct PauseWatcher : Behaviour {
    std::vector<bool> calls;
    void OnApplicationPause(bool paused) override { calls.push_back(paused); }
};

// The handlers hold the journal by reference, so the journal must outlive the last delivery to
// this ad.
std::shared_ptr<RewardedAd> WiredRewarded(Journal& j) {
    auto ad = RewardedAd::Create("unit-r");
    ad->OnAdLoaded += [&j] { j.Add("loaded"); };
    ad->OnAdFailedToLoad += [&j](const AdError& e) { j.Add("failed to load: " + e.message); };
    ad->OnAdOpening += [&j] { j.Add("opening"); };
    ad->OnAdFailedToShow += [&j](const AdError&) { j.Add("failed to show"); };
    ad->OnAdClosed += [&j] { j.Add("closed"); };
    ad->OnUserEarnedReward += [&j](const Reward&) { j.Add("reward"); };
    return ad;
}

} // namespace

TEST(AdClient, LoadsWaitForStartUpThenAnswerAfterTheirLatencyOnTheNetworkThread) {
    ServicesFixture f;
    f.net.Settings().Of(AdFormat::Rewarded).latency = 1.0;
    Journal j;
    auto ad = WiredRewarded(j);
    ad->LoadAd(AdRequestBuilder().Build());
    f.net.Advance(5); // the client was never started: the load waits
    EXPECT_TRUE(j.Lines().empty());

    // A plain int is enough although the network thread increments it: Advance returns after the
    // worker has finished its callbacks, and the mutex between them orders the write before the
    // read.
    int completions = 0;
    MobileAds::Initialize([&](const InitializationStatus&) { ++completions; });
    MobileAds::Initialize([&](const InitializationStatus&) { ++completions; });
    f.net.Advance(0.1);
    EXPECT_TRUE(MobileAds::IsInitialized());
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(MobileAds::InitializeCalls(), 2);
    // The load starts its 1.0 s when the client becomes ready at 0.1 s, so it is due 1.1 s after
    // Initialize. This step reaches 1.0 s and must bring nothing; the next one reaches 1.1 s.
    f.net.Advance(0.9);
    EXPECT_TRUE(j.Lines().empty());
    f.net.Advance(0.1);
    EXPECT_EQ(j.Lines(), std::vector<std::string>{"loaded"});
    EXPECT_TRUE(j.offThread);
    EXPECT_TRUE(ad->IsLoaded());
}

TEST(AdClient, ViewerChoicesAndShowOutcomes) {
    struct Case {
        const char* setting;
        std::vector<std::string> expected;
    } cases[] = {
        {"viewer=watch", {"loaded", "opening", "reward", "closed"}},
        {"reward=last", {"loaded", "opening", "closed", "reward"}},
        {"viewer=close", {"loaded", "opening", "closed"}},
        {"show=fail", {"loaded", "failed to show"}},
    };
    // Each row gets its own fixture and runtime, so an override such as show=fail is not meant to
    // carry over into the next row.
    for (auto& c : cases) {
        ServicesFixture f;
        f.net.SetManual(true);
        f.net.Settings().initLatency = 0;
        ASSERT_TRUE(f.net.ApplyOverride(c.setting));
        f.Ready();
        Journal j;
        auto ad = WiredRewarded(j);
        ad->LoadAd(AdRequestBuilder().Build());
        f.net.DeliverAll();
        ad->Show();
        ad->Show(); // a second show of the same ad does nothing
        f.net.DeliverAll();
        EXPECT_EQ(j.Lines(), c.expected) << c.setting;
        // A failed showing uses the ad up as well: after show=fail the object needs a new load,
        // just as after a normal close.
        EXPECT_FALSE(ad->IsLoaded()) << c.setting;
    }
}

namespace {
// One full-screen format driven through the same steps; the journal hears "loaded", "opened"
// and "closed". Formats loaded as one object per load keep the last one they were given.
struct Driver {
    const char* name;
    bool reloadable; // the same object can be loaded again
    std::function<void()> load;
    std::function<bool()> ready;
    std::function<void()> show;
};

// The three lambdas share ownership of the ad, so it lives as long as a copy of the Driver does.
// The event handlers capture just the journal; capturing the ad there would make it own itself.
template <typename Ad> Driver ObjectDriver(const char* name, Journal& j) {
    auto ad = Ad::Create(name);
    ad->OnAdLoaded += [&j] { j.Add("loaded"); };
    ad->OnAdOpening += [&j] { j.Add("opened"); };
    ad->OnAdClosed += [&j] { j.Add("closed"); };
    return {name, true, [ad] { ad->LoadAd(AdRequestBuilder().Build()); }, [ad] { return ad->IsLoaded(); },
            [ad] { ad->Show(); }};
}

template <typename Ad>
Driver PerLoadDriver(const char* name, Journal& j, std::function<void(typename Ad::LoadCallback)> load) {
    // A shared slot, because the load callback fills it on the network thread while ready and show
    // look at it from separate lambdas. It holds null until the first successful load, so both
    // test it before use.
    auto last = std::make_shared<std::shared_ptr<Ad>>();
    auto loaded = [last, &j](std::shared_ptr<Ad> ad, std::optional<AdError>) {
        if (!ad) return;
        // Handlers go on before the ad is put in the slot, so a showing cannot start without them.
        ad->OnAdDidPresentFullScreenContent += [&j] { j.Add("opened"); };
        ad->OnAdDidDismissFullScreenContent += [&j] { j.Add("closed"); };
        *last = ad;
        j.Add("loaded");
    };
    return {name, false, [load, loaded] { load(loaded); }, [last] { return *last && (*last)->CanShowAd(); },
            [last] {
                if (*last) {
                    // Show takes a reward callback on one type and no argument on the other, so
                    // the branch must be chosen at compile time; with a plain if, neither
                    // instantiation would compile.
                    if constexpr (std::is_same_v<Ad, RewardedInterstitialAd>)
                        (*last)->Show(nullptr);
                    else
                        (*last)->Show();
                }
            }};
}

// All four drivers write to the same journal with the same words, so a caller that compares exact
// lines should load just one of them per journal.
std::vector<Driver> EveryFullScreenFormat(Journal& j) {
    return {ObjectDriver<InterstitialAd>("interstitial", j), ObjectDriver<RewardedAd>("rewarded", j),
            PerLoadDriver<RewardedInterstitialAd>("rewarded interstitial", j,
                                                  [](RewardedInterstitialAd::LoadCallback cb) {
                                                      RewardedInterstitialAd::Load(
                                                          "ri", AdRequestBuilder().Build(), cb);
                                                  }),
            PerLoadDriver<AppOpenAd>("app open", j, [](AppOpenAd::LoadCallback cb) {
                AppOpenAd::Load("a", ScreenOrientation::Landscape, AdRequestBuilder().Build(), cb);
            })};
}
} // namespace

TEST(AdClient, EveryFullScreenFormatShowsOncePerLoadAndAReloadOutlivesTheShowing) {
    // The bound must match the number of drivers in EveryFullScreenFormat: a larger one reads past
    // the list, a smaller one leaves a format untested.
    for (int i = 0; i < 4; ++i) {
        ServicesFixture f;
        f.net.Settings().initLatency = 0;
        f.Ready();
        Journal j;
        // The driver is copied out of a temporary list; its lambdas keep the chosen ad alive after
        // the list is gone.
        Driver d = EveryFullScreenFormat(j)[i];
        EXPECT_FALSE(d.ready()) << d.name;
        d.load();
        f.net.DeliverAll();
        EXPECT_TRUE(d.ready()) << d.name;
        d.show();
        d.show(); // a second show of the same load does nothing
        // Checked before any delivery: show takes the ad at once on the calling thread, so
        // readiness does not wait for the opened event.
        EXPECT_FALSE(d.ready()) << d.name;
        f.net.DeliverAll();
        EXPECT_EQ(j.Lines(), (std::vector<std::string>{"loaded", "opened", "closed"})) << d.name;
        EXPECT_FALSE(d.ready()) << d.name;

        // A reload asked for while the ad plays is answered before the ad closes: the end of the
        // showing must not throw the fresh ad away.
        d.load();
        f.net.DeliverAll();
        d.show();
        // A small step starts the showing without running it to its end; DeliverAll here would
        // close the ad before the reload is asked for.
        f.net.Advance(0.01);
        d.load();
        f.net.DeliverAll();
        EXPECT_TRUE(d.ready()) << d.name;
    }
}

TEST(AdClient, FillErrorsAndOverridesPerFormat) {
    ServicesFixture f;
    f.net.Settings().initLatency = 0;
    // Order matters: fill=0 writes every format, then interstitial.fill=1 lifts one of them out.
    // The other way round, the general entry would overwrite the special one.
    EXPECT_TRUE(f.net.ApplyOverride("fill=0"));
    EXPECT_TRUE(f.net.ApplyOverride("interstitial.fill=1"));
    EXPECT_TRUE(f.net.ApplyOverride("banner.error=Network timed out"));
    // These fail for four reasons: 2 is outside 0 to 1, sparkle is no format, colour is no
    // setting, and the last entry has no equals sign. Each logs once, hence the 4 below;
    // colour=red stops at the first format instead of logging for each.
    EXPECT_FALSE(f.net.ApplyOverride("fill=2"));
    EXPECT_FALSE(f.net.ApplyOverride("sparkle.fill=1"));
    EXPECT_FALSE(f.net.ApplyOverride("colour=red"));
    EXPECT_FALSE(f.net.ApplyOverride("fill"));
    EXPECT_EQ(f.log.Count(LogLevel::Error), 4);
    f.Ready();

    std::vector<std::string> seen;
    std::mutex m;
    auto add = [&](std::string s) {
        std::lock_guard lock(m);
        seen.push_back(std::move(s));
    };
    auto banner = BannerView::Create("b", AdSize::SmartBanner(), AdPosition::Bottom);
    banner->OnBannerAdLoadFailed += [&](const AdError& e) { add("banner: " + e.message); };
    banner->LoadAd(AdRequestBuilder().Build());
    auto inter = InterstitialAd::Create("i");
    inter->OnAdLoaded += [&] { add("interstitial loaded"); };
    inter->LoadAd(AdRequestBuilder().Build());
    AppOpenAd::Load("a", ScreenOrientation::Landscape, AdRequestBuilder().Build(),
                    [&](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> e) {
                        add(ad ? "app open loaded" : "app open: " + e->message);
                    });
    f.net.DeliverAll();
    // The order of arrival depends on the latency of each format, so sorting leaves the test to
    // check the content alone.
    std::sort(seen.begin(), seen.end());
    EXPECT_EQ(seen, (std::vector<std::string>{"app open: No fill.", "banner: Network timed out",
                                              "interstitial loaded"}));
}

TEST(AdClient, ANewerLoadOrADestroySilencesTheOlderAnswer) {
    ServicesFixture f;
    f.net.Settings().initLatency = 0;
    f.Ready();
    std::atomic<int> loads = 0;
    auto inter = InterstitialAd::Create("i");
    inter->OnAdLoaded += [&] { ++loads; };
    inter->LoadAd(AdRequestBuilder().Build());
    f.net.Advance(0.25);
    inter->LoadAd(AdRequestBuilder().Build()); // a reload while the first is in flight
    f.net.DeliverAll();
    // Two loads were asked for, but the second made the first stale, so the event is raised once.
    EXPECT_EQ(loads, 1);

    std::atomic<int> banners = 0;
    auto banner = BannerView::Create("b", AdSize::Banner(), AdPosition::Top);
    banner->OnBannerAdLoaded += [&] { ++banners; };
    banner->LoadAd(AdRequestBuilder().Build());
    // Destroyed before any time passes, so the answer is still pending and is the one that must
    // stay silent.
    banner->Destroy();
    f.net.DeliverAll();
    EXPECT_EQ(banners, 0);
    EXPECT_FALSE(banner->IsLoaded());
}

TEST(AdClient, RequestsAreRecordedWithTheirConsentAndConfiguration) {
    ServicesFixture f;
    MobileAds::SetRequestConfiguration({ChildDirectedTag::True, {"SIMULATOR"}});
    mediation::FirstAdapter::SetConsent(false);
    mediation::ThirdAdapter::SetIsAgeRestrictedUser(true);
    auto request = AdRequestBuilder().AddExtra("npa", "1").AddKeyword("game").Build();
    auto plain = AdRequestBuilder().Build(); // nothing new since the first build
    RewardedAd::Create("r")->LoadAd(request);
    RewardedInterstitialAd::Load("ri", plain, nullptr);

    // The client was not started and no time has passed: a request is recorded when the load is
    // asked for, not when it is answered.
    auto all = f.net.Requests();
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].format, AdFormat::Rewarded);
    EXPECT_EQ(all[0].extras.at("npa"), "1");
    EXPECT_EQ(all[0].keywords, std::vector<std::string>{"game"});
    // Just the first adapter's call is listed. The third adapter's age setting travels in
    // ageRestricted instead, so it must not appear here.
    EXPECT_EQ(all[0].consent, (std::vector<ConsentCall>{{"first", "SetConsent", "false"}}));
    EXPECT_EQ(all[0].childDirected, ChildDirectedTag::True);
    EXPECT_TRUE(all[0].ageRestricted);
    EXPECT_EQ(all[0].testDevices, std::vector<std::string>{"SIMULATOR"});
    EXPECT_EQ(all[1].format, AdFormat::RewardedInterstitial);
    EXPECT_TRUE(all[1].consent.empty());
    EXPECT_TRUE(all[1].extras.empty());
}

TEST(AdClient, AResetLeavesNothingOfAnEarlierGameBehind) {
    ServicesFixture f;
    f.Ready();
    MobileAds::SetRequestConfiguration({ChildDirectedTag::True, {"SIMULATOR"}});
    mediation::ThirdAdapter::SetIsAgeRestrictedUser(true);
    mediation::FirstAdapter::SetConsent(true); // made, never built into a request
    // With fill=0 the pending answer is a failure, which is what the handler below counts. With a
    // fill it would raise OnAdLoaded, and the count would stay 0 without proving anything.
    ASSERT_TRUE(f.net.ApplyOverride("fill=0"));
    std::atomic<int> answers = 0;
    auto ad = InterstitialAd::Create("i");
    ad->OnAdFailedToLoad += [&](const AdError&) { ++answers; };
    ad->LoadAd(AdRequestBuilder().Build());
    Analytics::LogEvent("Splash_Scene");
    WebLinks::OpenURL("https://example.com");

    Services::Reset();
    EXPECT_EQ(f.net.Pending(), 0u);
    EXPECT_TRUE(f.net.Requests().empty());
    EXPECT_FALSE(MobileAds::IsInitialized());
    EXPECT_EQ(MobileAds::GetRequestConfiguration().tagForChildDirectedTreatment,
              ChildDirectedTag::Unspecified);
    EXPECT_FALSE(mediation::ThirdAdapter::IsAgeRestrictedUser());
    // Back at the default of 1.0, so the fill=0 override is gone too.
    EXPECT_EQ(f.net.Settings().Of(AdFormat::Interstitial).fill, 1.0);
    EXPECT_TRUE(Analytics::Events().empty());
    EXPECT_TRUE(WebLinks::Opened().empty());
    // The reset switched manual mode off. Ten simulated seconds then give any answer that survived
    // the time to fall due.
    f.net.SetManual(true);
    f.net.Advance(10);
    EXPECT_EQ(answers, 0) << "the earlier game's answer never arrives";
    EXPECT_TRUE(AdRequestBuilder().Build().consent.empty());
}

TEST(AdClient, SettingsFileKeepsTheGoodEntries) {
    ServicesFixture f;
    // The "all" latency of 2 must reach rewarded too, although that section does not mention it.
    // The bad viewer is refused on its own, while the fill beside it still applies.
    f.net.ApplySettingsJson(R"({"all": {"latency": 2}, "rewarded": {"fill": 0, "viewer": "sideways"},
                                "cartoon": {"fill": 1}, "installedPackages": ["com.example.app"]})",
                            "ads.json");
    EXPECT_DOUBLE_EQ(f.net.Settings().Of(AdFormat::Banner).latency, 2);
    EXPECT_DOUBLE_EQ(f.net.Settings().Of(AdFormat::Rewarded).latency, 2);
    EXPECT_DOUBLE_EQ(f.net.Settings().Of(AdFormat::Rewarded).fill, 0);
    EXPECT_TRUE(f.log.Contains(LogLevel::Error, "sideways"));
    EXPECT_TRUE(f.log.Contains(LogLevel::Error, "cartoon"));
    EXPECT_TRUE(Packages::IsInstalled("com.example.app"));
    // Package names are compared exactly, including the case of letters.
    EXPECT_FALSE(Packages::IsInstalled("com.example.App"));

    f.net.ApplySettingsJson("{ not json", "broken.json");
    EXPECT_TRUE(f.log.Contains(LogLevel::Error, "broken.json"));
}

TEST(AdClient, FollowsTheFrameClockAndHandsWorkToTheMainThread) {
    ServicesFixture f;
    // Out of manual mode, the frames themselves move the network clock through FollowFrame.
    f.net.SetManual(false);
    f.net.Settings().Of(AdFormat::Interstitial).latency = 0.5;
    MobileAds::Initialize(nullptr);
    std::thread::id mainId = std::this_thread::get_id();
    // Atomic because the network thread writes it. loadedFrame is a plain number, since the posted
    // work writes it during the frame update; -1 would show that the work did not run.
    std::atomic<bool> loadedOffMain = false;
    long long loadedFrame = -1;
    auto inter = InterstitialAd::Create("i");
    inter->OnAdLoaded += [&] {
        loadedOffMain = std::this_thread::get_id() != mainId;
        MainThreadExecutor::ExecuteInUpdate([&] { loadedFrame = f.rt.frameCount; });
    };
    inter->LoadAd(AdRequestBuilder().Build());
    f.rt.StepFrames(40, 0.02f); // 0.1 s start-up, then 0.5 s
    EXPECT_TRUE(loadedOffMain);
    // 0.1 s of start-up plus 0.5 s of latency is 0.6 s, which is 30 frames of 0.02 s. The 40
    // frames stepped leave some room beyond that.
    EXPECT_EQ(loadedFrame, 30);

    // A full-screen ad sends the app to the background and back, as the phone does.
    auto* watcher = GameObject::Create("W")->AddComponent<PauseWatcher>();
    inter->Show();
    // Long enough for the ad to open and close, so the resume arrives as well as the pause.
    f.rt.StepSeconds(6, 0.02f);
    EXPECT_EQ(watcher->calls, (std::vector<bool>{true, false}));
}

TEST(Analytics, EventsInOrderInMemoryAndAsJsonLines) {
    ServicesFixture f;
    std::string folder = (std::filesystem::temp_directory_path() / "vrex-analytics-test").string();
    // A file left by an earlier run could add lines to the exact comparison below.
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    Analytics::SetLogFile(folder + "/analytics.jsonl");
    Analytics::LogEvent("Splash_Scene");
    Analytics::LogEvent("Act_0_ObjectiveComplete_3");
    EXPECT_EQ(Analytics::Events(), (std::vector<std::string>{"Splash_Scene", "Act_0_ObjectiveComplete_3"}));
    auto lines = Files::ReadLines(folder + "/analytics.jsonl");
    ASSERT_TRUE(lines);
    EXPECT_EQ(lines.Value(), (std::vector<std::string>{R"({"event":"Splash_Scene"})",
                                                       R"({"event":"Act_0_ObjectiveComplete_3"})"}));
    Analytics::SetLogFile({});
    std::filesystem::remove_all(folder);
}

TEST(MainThread, PostsFromAnyThreadRunInPostingOrderInTheNextFrame) {
    ServicesFixture f;
    std::vector<int> ran;
    std::thread other([&] {
        for (int i = 0; i < 3; ++i)
            MainThreadDispatcher::Enqueue([&ran, i] { ran.push_back(i); });
    });
    // Joining first fixes the order: the three posts from the other thread are in before the 9
    // from this one, so the expected order is certain. Both posting classes must therefore feed
    // one ordered queue.
    other.join();
    ads::MainThreadExecutor::ExecuteInUpdate([&] { ran.push_back(9); });
    EXPECT_TRUE(ran.empty());
    f.rt.StepFrames(1, 0.02f);
    EXPECT_EQ(ran, (std::vector<int>{0, 1, 2, 9}));
}
