/*
 * Runs the ad manager, the payout of rewards and the popups in whole scenes against the simulated
 * ad network, which is in manual mode and answers only when a test delivers or advances it. One
 * fixture builds a play scene with reward receivers in code, one loads the scene holding the gate
 * from the demo data, and one builds a gate by hand so that fields can be set before it wakes. A
 * typical test sets network overrides and stored answers, starts the manager, lets frames and
 * answers alternate, then reads the popup, the log, the stored settings and the recorded requests.
 * Overrides have to come before the step that uses them, and stored answers before the manager
 * wakes.
 */
#include "antagonists/ability_timer.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/render/screen.h"
#include "engine/services/ad_client.h"
#include "engine/services/analytics.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "flow/ads_manager.h"
#include "flow/generic_popup.h"
#include "flow/help_button_manager.h"
#include "flow/main_thread_handle_work.h"
#include "flow/rate_us_popup.h"
#include "framework/vrex_game_manager.h"
#include "player/health_manager.h"
#include "world/bullet_manager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

using namespace engine;
using namespace engine::ads;
using engine::testing::SceneFixture;

namespace {

// Matches the whole event name and says nothing of when or how often it was sent; a test that
// needs a count reads the event list itself.
bool Logged(const std::string& event) {
    auto all = Analytics::Events();
    return std::find(all.begin(), all.end(), event) != all.end();
}

// A play scene with the persistent ad objects and every receiver of a reward, built in code;
// the network answers only when the test says so.
struct AdsScene {
    // Declared first, so it is built before the constructor body creates scenes and objects, and
    // destroyed last. The raw pointers below are only borrowed; this struct never deletes them.
    SceneFixture f;
    AdNetwork& net = AdNetwork::Get();
    AdsManager* ads = nullptr;
    GenericPopup* popup = nullptr;
    Vrex_GameManager* manager = nullptr;
    // In the order laugh, freeze, shock, throw, the same as the constructor's buttons array, so
    // index 0 is the laugh timer that the tests read.
    AbilityTimer* timers[4]{};
    HealthManager* health = nullptr;
    HelpButtonManager* help = nullptr;
    Button* laughButton = nullptr;
    engine::Text* laughCount = nullptr;
    BulletManager* bullets = nullptr;

    // The consent has to be stored before the Ads object is activated at the end: a known answer
    // is what lets the manager pass the gate and start requesting. With the default of 1 and no
    // age written, the tests begin with ads already on their way.
    explicit AdsScene(int consent = 1, bool rewardedInterstitial = false) {
        // Set before any object exists, so that no load can be answered before the test asks for
        // it. The zero start latency lets Settle bring the client up without advancing the
        // network's clock.
        net.SetManual(true);
        net.Settings().initLatency = 0;
        StoredSettings::SetInt("isConsentYes", consent);
        f.rt->CreateScene("Play");
        auto* popups = GameObject::Create("Popups");
        popup = popups->AddComponent<GenericPopup>();
        // A popup is found by name, and an unknown name shows nothing but an error in the log, so
        // both names the reward outcomes use must be listed. The panels stay empty; tests read the
        // recorded name, heading and text instead.
        popup->popups.resize(2);
        popup->popups[0].popupName = "complete";
        popup->popups[1].popupName = "fail";
        manager = GameObject::Create("GameManager")->AddComponent<Vrex_GameManager>();
        Handle<GameObject>* buttons[] = {&manager->laughButton, &manager->freezeButton, &manager->shockButton,
                                         &manager->throwButton};
        // Empty buttons whose own refill is far off, so that only a reward fills them.
        for (const char* key :
             {"LaughAbilityCount_", "FreezeAbilityCount_", "ShockAbilityCount_", "ThrowAbilityCount_"})
            StoredSettings::SetInt(key, 0);
        for (int i = 0; i < 4; ++i) {
            auto* go = GameObject::Create("Ability" + std::to_string(i));
            // Kept inactive while it is put together, so that the long cooldown and the manager's
            // handle are in place before the timer is switched on.
            go->SetActive(false);
            timers[i] = go->AddComponent<AbilityTimer>();
            timers[i]->cooldown = 1000;
            buttons[i]->Reset(go);
            go->SetActive(true);
        }
        auto* body = GameObject::Create("Player");
        health = body->AddComponent<HealthManager>();
        manager->Player.Reset(body);
        manager->healthManager.Reset(health);
        // Starts dead at zero health, so that a revive shows as a jump from 0 to 100 and a wrongly
        // granted one cannot go unnoticed.
        health->Health = 0;
        health->isDead = true;
        laughButton = GameObject::Create("LaughButton")->AddComponent<Button>();
        laughButton->SetInteractable(false);
        laughCount = GameObject::Create("LaughCount")->AddComponent<engine::Text>();
        laughCount->SetText("0");
        // Only the laugh timer gets a button and a label; the other three abilities are checked
        // through their popups alone.
        timers[0]->button.Reset(laughButton);
        timers[0]->abilityCountText.Reset(laughCount);
        help = GameObject::Create("Help")->AddComponent<HelpButtonManager>();
        bullets = GameObject::Create("Bullets")->AddComponent<BulletManager>();
        GameObject::Create("HandOff")->AddComponent<MainThreadHandleWork>();
        auto* go = GameObject::Create("Ads");
        // Built last and inactive: the reward receivers already exist, and the fields below are
        // set before the manager wakes. The next scene is the one created above, so the delayed
        // load of a known answer names a scene that exists.
        go->SetActive(false);
        ads = go->AddComponent<AdsManager>();
        ads->nextSceneName = "Play";
        ads->useRewardedInter = rewardedInterstitial;
        go->SetActive(true);
    }
    // Lets the client start and every load answer, with the frames that take the answers in.
    void Settle() {
        // The frame comes first so that requests made in it are answered in the same round.
        // Several rounds are needed because one answer leads to the next request, as when the
        // client's start is followed by the loads. The closing frames take in what the last
        // delivery posted.
        for (int i = 0; i < 4; ++i) {
            f.Frames(1);
            net.DeliverAll();
        }
        f.Frames(3);
    }
};

} // namespace

// Crosses 11 ids with 3 outcomes, 33 runs in all, each in a scene of its own so that a grant or
// popup from one run cannot satisfy the next.
TEST(AdsRewards, EveryRewardIdWatchedClosedOrFailed) {
    struct Case {
        const char* id;
        const char* heading; // of the popup after a watched ad; empty for none
        const char* text;
        // Ids are compared with their case: a failed ad for "cash" shows this popup, while one for
        // "Cash" shows none.
        bool failListed; // shows "Oops" when the ad fails to show
    } cases[] = {
        {"GiveHelp", "", "", true},
        {"ReviveActPlayer", "Revived!", "You are Revived! Be fast and run away before they catch you!", true},
        {"LaughAbilityCount", "Laugh Ability Count!", "Laugh Ability Count is reset.", true},
        {"FreezeAbilityCount", "Freeze Ability Count!", "Freeze Ability Count is reset.", true},
        {"ShockAbilityCount", "Shock Ability Count!", "Shock Ability Count is reset.", true},
        {"ThrowAbilityCount", "Throw Ability Count!", "Throw Ability Count is reset.", true},
        {"MoreBullets", "", "", false},
        {"Levels", "", "", false},
        {"Cash", "", "", false},
        {"cash", "", "", true},
        {"SomethingElse", "", "", false},
    };
    for (const Case& c : cases) {
        for (const char* outcome : {"viewer=watch", "viewer=close", "show=fail"}) {
            AdsScene s;
            ASSERT_TRUE(s.net.ApplyOverride(outcome));
            s.Settle();
            // Stops game time so that the test can see who starts it again: a watched or failed ad
            // sets the scale back to 1, an early close leaves it at 0.
            Time::SetTimeScale(0);
            std::string label = std::string(c.id) + " " + outcome;
            // The amount is 0, yet a watched revive still gives 100 health and a laugh refill
            // still gives 1 use, so these grants do not depend on the amount passed.
            ASSERT_TRUE(s.ads->ShowRewardedAd(c.id, 0)) << label;
            s.net.DeliverAll();
            // The outcome is taken in on the main thread over the next frames, never at once.
            EXPECT_EQ(s.popup->shownName, "") << label;
            s.Settle();
            EXPECT_EQ(Time::TimeScale(), std::string(outcome) == "viewer=close" ? 0.0f : 1.0f) << label;
            if (std::string(outcome) == "viewer=watch") {
                // An empty heading in the table means no popup at all, so the recorded name,
                // heading and text must all still be empty.
                EXPECT_EQ(s.popup->shownName, c.heading[0] ? "complete" : "") << label;
                EXPECT_EQ(s.popup->heading, c.heading) << label;
                EXPECT_EQ(s.popup->description, c.text) << label;
            } else if (std::string(outcome) == "viewer=close") {
                // An early close of the rewarded video shows nothing and grants nothing.
                EXPECT_EQ(s.popup->shownName, "") << label;
            } else {
                EXPECT_EQ(s.popup->shownName, c.failListed ? "fail" : "") << label;
                if (c.failListed) {
                    EXPECT_EQ(s.popup->heading, "Oops") << label;
                    EXPECT_EQ(s.popup->description, "Ads Not Avaiable Try Again Later") << label;
                }
            }
            bool watched = std::string(outcome) == "viewer=watch";
            // Checked for all ids, so it also proves that no other reward starts the hint.
            EXPECT_EQ(static_cast<bool>(s.help->_HelpButtonWork), watched && std::string(c.id) == "GiveHelp")
                << label << ": the paid hint runs";
            bool revived = watched && std::string(c.id) == "ReviveActPlayer";
            EXPECT_EQ(s.health->Health, revived ? 100 : 0) << label << ": revived to full health";
            if (std::string(c.id) == "LaughAbilityCount") {
                EXPECT_EQ(s.timers[0]->abilityCount, watched ? 1 : 0) << label;
                EXPECT_EQ(s.laughCount->GetText(), watched ? "1" : "0") << label;
                EXPECT_EQ(s.laughButton->Interactable(), watched) << label;
            }
            // The log line is the evidence used for this reward; the id follows the fixed text
            // with no space between.
            if (std::string(c.id) == "MoreBullets") {
                EXPECT_EQ(s.f.log.Contains("Video CompleteMoreBullets"), watched) << label;
            }
            // Every outcome leaves a fresh rewarded video loading or loaded.
            EXPECT_NE(s.ads->rewardedAd, nullptr);
        }
    }
}

// The reward and the dismissal may arrive in either order, so each viewer behaviour is run with
// both. A completed ad must revive and never report an early close; an abandoned one must do the
// opposite.
TEST(AdsRewards, RewardedInterstitialPaysACompletedAdOnceInEitherOrderOfEvents) {
    struct Case {
        const char* viewer;
        const char* reward; // the order of the reward and the dismissal
        bool completed;
    } cases[] = {
        {"viewer=watch", "reward=first", true},
        {"viewer=watch", "reward=last", true},
        {"viewer=close", "reward=first", false},
        {"viewer=close", "reward=last", false},
    };
    for (const Case& c : cases) {
        std::string label = std::string(c.viewer) + " " + c.reward;
        AdsScene s(1, true);
        // Leaves the ordinary rewarded video without an ad, so that a successful ShowRewardedAd
        // can only have used the rewarded interstitial.
        ASSERT_TRUE(s.net.ApplyOverride("rewarded.fill=0"));
        ASSERT_TRUE(s.net.ApplyOverride(c.viewer));
        ASSERT_TRUE(s.net.ApplyOverride(c.reward));
        s.Settle();
        ASSERT_NE(s.ads->rewardedInterstitialAd, nullptr) << label;
        ASSERT_TRUE(s.ads->ShowRewardedAd("ReviveActPlayer", 0)) << label;
        s.Settle();
        // Outlasts the one second that rewardAfterDismissSeconds allows for a late reward. Without
        // this wait the early-close report of an abandoned ad might not have been made yet.
        s.f.Seconds(2);
        s.Settle();
        EXPECT_EQ(s.health->Health, c.completed ? 100 : 0) << label;
        // The log keeps every popup, whereas the popup object holds just the last one, so a
        // success followed by a wrong failure message would be caught here.
        EXPECT_EQ(s.f.log.Contains("[popup] complete: Revived!"), c.completed) << label;
        EXPECT_EQ(s.f.log.Contains("[popup] fail: Oops / Watch complete Ad To Get Reward"), !c.completed)
            << label;
    }
}

// With no ad of any format, the call itself returns false and shows its message at once, with no
// frame in between. The error uses the popup named "complete", not "fail".
TEST(AdsRewards, NothingLoadedShowsNetworkErrorAndReloadsBoth) {
    AdsScene s(1, true);
    ASSERT_TRUE(s.net.ApplyOverride("fill=0"));
    s.Settle();
    // Counted after the start's own loads, so that the one extra request below can only come from
    // the failed show.
    std::size_t before = s.net.RequestsOf(AdFormat::Rewarded).size();
    EXPECT_FALSE(s.ads->ShowRewardedAd("ReviveActPlayer", 0));
    EXPECT_EQ(s.popup->shownName, "complete");
    EXPECT_EQ(s.popup->heading, "NETWORK ERROR");
    EXPECT_EQ(s.popup->description, "Ad not avaible, try again later.");
    EXPECT_TRUE(Logged("Add_Miss_Rewarded"));
    EXPECT_EQ(s.net.RequestsOf(AdFormat::Rewarded).size(), before + 1);
}

// Run under ThreadSanitizer: the network answers from its thread, driven by another thread,
// while the main thread plays frames.
TEST(AdsThreads, OutcomesFromAnotherThreadWhileFramesRun) {
    AdsScene s;
    s.Settle();
    std::atomic<bool> done = false;
    // Advancing the network here makes its handlers run on this thread, off the main one. The
    // thread is declared after the scene and joined before the scene is destroyed, so it never
    // touches a dead network user.
    std::thread network([&] {
        while (!done) {
            s.net.Advance(0.05);
            std::this_thread::yield();
        }
    });
    // Frames run as fast as they can; the network keeps its own pace.
    auto framesUntil = [&](auto condition) {
        // The wall-clock limit turns a lost answer into a failed check instead of a hang. On a
        // timeout this returns without a word, so callers test their condition again.
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        while (!condition() && std::chrono::steady_clock::now() < deadline)
            s.f.Frames(1);
    };
    int granted = 0;
    for (int round = 0; round < 20; ++round) {
        // Reset each round so that reaching 1 proves this round's reward arrived, not an earlier
        // one.
        s.timers[0]->abilityCount = 0;
        framesUntil([&] { return s.ads->rewardedAd && s.ads->rewardedAd->IsLoaded(); });
        // A failed show skips the round instead of asserting: a fatal assertion would leave the
        // test with the thread still joinable, and destroying such a std::thread ends the process.
        // The skipped round still shows up as a total below 20.
        if (!s.ads->ShowRewardedAd("LaughAbilityCount", 0)) continue;
        framesUntil([&] { return s.timers[0]->abilityCount == 1; });
        if (s.timers[0]->abilityCount == 1) ++granted;
    }
    // Must come before the join, since the network loop ends only when it sees this flag.
    done = true;
    network.join();
    EXPECT_EQ(granted, 20);
    EXPECT_EQ(Time::TimeScale(), 1.0f);
}

// The request count goes 1, 2, 2: one at the start that finds no ad, one on the first scene change
// because no banner shows, and none on the second because one now does.
TEST(AdsBannerAndAppOpen, BannerIsRequestedAgainOnASceneChangeOnlyWhileNoneShows) {
    AdsScene s;
    ASSERT_TRUE(s.net.ApplyOverride("banner.fill=0"));
    s.Settle();
    EXPECT_FALSE(*s.ads->IsBannerAdShowing);
    std::size_t first = s.net.RequestsOf(AdFormat::Banner).size();
    EXPECT_EQ(first, 1u);
    ASSERT_TRUE(s.net.ApplyOverride("banner.fill=1"));
    Scene& other = s.f.rt->CreateScene("Other");
    // Calls the handler directly, so the check does not depend on an actual change of scene.
    s.ads->ChangedActiveScene(&SceneManager::GetActiveScene(), &other);
    EXPECT_TRUE(s.f.log.Contains("Loading_Banner_On_Scene_Load"));
    s.Settle();
    EXPECT_TRUE(*s.ads->IsBannerAdShowing);
    s.ads->ChangedActiveScene(&SceneManager::GetActiveScene(), &other);
    EXPECT_EQ(s.net.RequestsOf(AdFormat::Banner).size(), first + 1);
}

TEST(AdsBannerAndAppOpen, EveryThirdReturnShowsTheAppOpenAdButNotAfterOurOwnAds) {
    AdsScene s;
    // The manager woke with this switched off, so the load is asked for by hand; the false
    // argument means load without showing.
    s.ads->UseAppOpenAd = true;
    s.ads->LoadOpenAppAd(false);
    s.Settle();
    ASSERT_NE(s.ads->AppOpenad, nullptr);
    // Scene 0 is the first scene of the build: returns there do not count.
    ASSERT_NE(SceneManager::GetActiveScene().BuildIndex(), 0);
    auto returnToGame = [&] {
        s.f.rt->SetApplicationPaused(true);
        s.f.rt->SetApplicationPaused(false);
    };
    returnToGame();
    returnToGame();
    // Trace of the counter: two returns make 2, the return from our own ad leaves it at 2 and uses
    // up the flag, and the next one is the third that counts, which resets it to 0 and shows the
    // ad.
    EXPECT_EQ(s.ads->adcounter, 2);
    s.ads->showingAd = true; // the return from one of our own full-screen ads
    returnToGame();
    EXPECT_EQ(s.ads->adcounter, 2);
    EXPECT_FALSE(s.ads->showingAd);
    returnToGame();
    EXPECT_EQ(s.ads->adcounter, 0);
    s.f.Frames(2);
    // With this flag set, the return from the app-open ad itself will not be counted either.
    EXPECT_TRUE(s.ads->showingAd); // the app-open ad is on its way
    s.net.DeliverAll();
    s.Settle();
    EXPECT_EQ(s.net.RequestsOf(AdFormat::AppOpen).size(), 2u); // reloaded after its dismissal
}

TEST(AdsBannerAndAppOpen, MissedInterstitialAndAppOpenAreLogged) {
    AdsScene s;
    ASSERT_TRUE(s.net.ApplyOverride("fill=0"));
    s.Settle();
    // The missed interstitial is logged within the call, whereas the app-open ad goes through a
    // routine and needs frames before its event appears.
    s.ads->ShowAds(false);
    EXPECT_TRUE(Logged("Add_Miss_Interstitial"));
    s.ads->UseAppOpenAd = true;
    s.ads->ShowOpenApp(0, true);
    s.f.Frames(2);
    EXPECT_TRUE(Logged("Add_Miss_OpenApp"));
    EXPECT_TRUE(s.f.log.Contains("----------------------------Log:Add_Miss_OpenApp"));
}

namespace {
// Loads the gate from scene data, so the manager is the one the scene holds and is found through
// Instance().
struct Gate {
    SceneFixture f{"data/demo"};
    AdNetwork& net = AdNetwork::Get();
    AdsManager* ads = nullptr;
    // A consent of -99 writes nothing and so plays a player never asked; -1 or -2 would be stored
    // as real values, which the out-of-range test relies on. A negative age is likewise left
    // unwritten. Both must be stored before the scene loads, because the manager reads them as it
    // wakes.
    Gate(int consent, int age = -1) {
        if (consent != -99) StoredSettings::SetInt("isConsentYes", consent);
        if (age >= 0) StoredSettings::SetInt("PlayerAge", age);
        net.SetManual(true);
        f.rt->LoadSceneNow("First");
        ads = AdsManager::Instance();
    }
    bool GateShown() { return ads->adsConsentPopup.Get()->ActiveSelf(); }
    // Moves the slider first, because CheckAge judges the age set there. A negative consent stops
    // after the age check, for players too young to be asked.
    void Answer(float sliderAge, int consent) {
        ads->AgeSlider.Get()->SetValue(sliderAge);
        ads->CheckAge();
        if (consent >= 0) ads->SetConsent(consent);
    }
    // Moves the game and the network's separate clock forward together in steps of 0.1 seconds.
    // Adding 0.5 rounds to the nearest step: 0.9 seconds becomes about 9.5 and is cut to 9, where
    // a quotient a hair under 9 would otherwise give 8.
    void Play(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds / 0.1f + 0.5f); ++i) {
            f.Seconds(0.1f);
            net.Advance(0.1);
        }
    }
};
} // namespace

TEST(AdsGate, NeverAskedShowsTheGateAndTheAnswerLoadsTheNextSceneOneSecondLater) {
    struct Case {
        float age;
        // At 15 and 12 the age check alone must store a refusal, without SetConsent being called
        // by the test.
        int answer; // -1: none asked (under 16)
        int stored;
        bool npa;
        // Kept apart from npa: a player of 15 gets non-personalised ads without the child tag, one
        // of 12 gets both.
        ChildDirectedTag tag;
    } cases[] = {
        {16, 1, 1, false, ChildDirectedTag::False},
        {18, 0, 0, true, ChildDirectedTag::False},
        {15, -1, 0, true, ChildDirectedTag::False},
        {12, -1, 0, true, ChildDirectedTag::True},
    };
    for (const Case& c : cases) {
        Gate g(-99);
        g.f.Frames(1);
        ASSERT_TRUE(g.GateShown());
        EXPECT_FALSE(Logged("Splash_Scene"));
        g.Answer(c.age, c.answer);
        g.ads->SetConsent(1); // a late tap on the other answer changes nothing
        EXPECT_EQ(StoredSettings::GetInt("isConsentYes", -1), c.stored) << c.age;
        // The fallback of 16 means the first case passes whether or not the slider wrote anything;
        // the other ages must really have been stored.
        EXPECT_EQ(StoredSettings::GetInt("PlayerAge", 16), static_cast<int>(c.age));
        auto events = Analytics::Events();
        // Exactly one event, even though SetConsent was called again after the answer was settled.
        EXPECT_EQ(std::count(events.begin(), events.end(), "Splash_Scene"), 1);
        // Brackets the one-second delay: still the first scene at 0.9 seconds, the next one by
        // 1.1.
        g.Play(0.9f);
        EXPECT_EQ(SceneManager::GetActiveScene().Name(), "First");
        g.Play(0.2f);
        EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu") << c.age;
        g.Play(2);
        auto requests = g.net.Requests();
        ASSERT_FALSE(requests.empty());
        for (auto& r : requests) {
            // Whatever the format, a request says what is known of the player.
            EXPECT_EQ(r.extras.count("npa") == 1, c.npa) << c.age;
            EXPECT_EQ(r.childDirected, c.tag) << c.age;
            EXPECT_EQ(r.ageRestricted, c.tag == ChildDirectedTag::True);
            // These three formats carry the consent calls and the keyword; the others use the
            // plain request, which has neither but still carries npa and the age tags.
            bool signalled = r.format == AdFormat::Banner || r.format == AdFormat::Interstitial ||
                             r.format == AdFormat::Rewarded;
            if (!signalled) {
                EXPECT_TRUE(r.consent.empty() && r.keywords.empty());
                continue;
            }
            // The nine calls come in a fixed order and are sampled by index. The same answer is
            // worded differently for each receiver, true or false in one and accepted or denied in
            // another, while the privacy string stays the same for both answers.
            ASSERT_EQ(r.consent.size(), 9u);
            std::string flag = c.stored == 1 ? "true" : "false";
            EXPECT_EQ(r.consent[0], (ConsentCall{"first", "SetConsent", flag}));
            EXPECT_EQ(r.consent[3], (ConsentCall{"second", "SetUsPrivacyString", "1YNN"}));
            EXPECT_EQ(r.consent[8],
                      (ConsentCall{"fifth", "SetConsentStatus", c.stored == 1 ? "accepted" : "denied"}));
        }
    }
}

// Consent and age act separately: a stored yes at 12 gives requests without npa but still tagged
// for a child. The wait is the full timeToLoadNextScene of 3 seconds, checked at 2.8 and 3.1, not
// the one second that follows a fresh answer.
TEST(AdsGate, AKnownAnswerSkipsTheGateAndLoadsAfterThreeSeconds) {
    Gate g(1, 12);
    g.f.Frames(1);
    EXPECT_FALSE(g.GateShown());
    EXPECT_EQ(Screen::SleepTimeout(), SleepTimeout::NeverSleep);
    EXPECT_TRUE(Logged("Splash_Scene"));
    g.Play(2.8f);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "First");
    g.Play(0.3f);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
    auto rewarded = g.net.RequestsOf(AdFormat::Rewarded);
    ASSERT_FALSE(rewarded.empty());
    EXPECT_EQ(rewarded[0].childDirected, ChildDirectedTag::True); // a child, though consenting
    EXPECT_EQ(rewarded[0].extras.count("npa"), 0u);
}

namespace {
// The gate as its object would be laid out, built in code so that the app-open ad is enabled
// before the manager wakes.
struct OpenAppGate {
    SceneFixture f;
    AdNetwork& net = AdNetwork::Get();
    AdsManager* ads = nullptr;
    Slider* slider = nullptr;
    // Leaves the Ads object inactive, so that a test can still store answers before calling Wake.
    // The age label and the consent popup are not assigned here.
    OpenAppGate() {
        net.SetManual(true);
        net.Settings().initLatency = 0;
        f.rt->CreateScene("First");
        slider = GameObject::Create("AgeSlider")->AddComponent<Slider>();
        slider->minValue = 4;
        slider->maxValue = 19;
        slider->wholeNumbers = true;
        // Puts the starting age in place without raising a change event, so building the gate does
        // not count as the player moving the slider.
        slider->SetValueWithoutNotify(16);
        GameObject::Create("HandOff")->AddComponent<MainThreadHandleWork>();
        auto* go = GameObject::Create("Ads");
        go->SetActive(false);
        ads = go->AddComponent<AdsManager>();
        ads->UseAppOpenAd = true;
        ads->useRewardedInter = true;
        ads->AgeSlider.Reset(slider);
        ads->nextSceneName = "First";
    }
    void Wake() { ads->gameObject().SetActive(true); }
    void Settle() {
        for (int i = 0; i < 4; ++i) {
            f.Frames(1);
            net.DeliverAll();
        }
        f.Frames(3);
    }
};
} // namespace

// Covers both ways to the request configuration: an answer given at the gate and one already
// stored at launch. In each, the app-open request must carry the age tag, which is why it may not
// go out earlier.
TEST(AdsGate, NoRequestBeforeTheAnswerAndTheAppOpenAdWaitsForTheConfiguration) {
    {
        OpenAppGate g;
        g.Wake();
        g.Settle();
        EXPECT_TRUE(g.net.Requests().empty()) << "a never-asked player";
        g.slider->SetValue(10);
        // At 10 the age check is the whole answer, so this sets the configuration and releases the
        // waiting app-open load. The log line below shows that its wish to be shown outlived the
        // wait.
        g.ads->CheckAge();
        g.Settle();
        ASSERT_FALSE(g.net.RequestsOf(AdFormat::AppOpen).empty()) << "the launch's app-open ad, now";
        EXPECT_TRUE(g.f.log.Contains("Showing app open ad"));
        for (auto& r : g.net.Requests()) {
            EXPECT_EQ(r.childDirected, ChildDirectedTag::True) << FormatName(r.format);
            EXPECT_TRUE(r.ageRestricted) << FormatName(r.format);
            EXPECT_EQ(r.extras.count("npa"), 1u) << FormatName(r.format);
        }
    }
    {
        // The block above has ended, so its scene is gone before this one is built on the same
        // shared network.
        OpenAppGate g;
        StoredSettings::SetInt("isConsentYes", 1);
        StoredSettings::SetInt("PlayerAge", 12);
        g.Wake();
        g.Settle();
        auto open = g.net.RequestsOf(AdFormat::AppOpen);
        ASSERT_FALSE(open.empty());
        EXPECT_EQ(open[0].childDirected, ChildDirectedTag::True) << "a known child at launch";
        EXPECT_TRUE(open[0].ageRestricted);
        EXPECT_EQ(open[0].extras.count("npa"), 0u) << "consent was given";
    }
}

// Each case spoils just one of the two values, so neither a bad consent nor a bad age can hide
// behind the other. The gate must come back with nothing requested, and a new answer must
// overwrite both values and lead on to the menu.
TEST(AdsGate, AStoredAnswerOutOfRangeIsLoggedAndAskedAgain) {
    struct Case {
        int consent;
        int age;
        const char* error;
    } cases[] = {
        {5, 16, "Stored consent 5"},
        {-2, 16, "Stored consent -2"},
        {1, 200, "Stored age 200"},
        {0, 3, "Stored age 3"},
    };
    for (const Case& c : cases) {
        std::string label = std::to_string(c.consent) + "/" + std::to_string(c.age);
        Gate g(c.consent, c.age);
        g.Play(1);
        EXPECT_TRUE(g.GateShown()) << label;
        EXPECT_TRUE(g.f.log.Contains(LogLevel::Error, c.error)) << label;
        EXPECT_FALSE(Logged("Splash_Scene")) << label;
        EXPECT_TRUE(g.net.Requests().empty()) << label;
        g.Answer(17, 1);
        EXPECT_EQ(StoredSettings::GetInt("isConsentYes", -1), 1) << label;
        EXPECT_EQ(StoredSettings::GetInt("PlayerAge", -1), 17) << label;
        g.Play(1.2f);
        EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu") << label;
    }
}

// The top of the slider, 19, reads as "18+", while 18 is shown as itself. Moving the slider is
// enough to store the age; CheckAge is not called here.
TEST(AdsGate, AgeLabel) {
    Gate g(-99);
    auto label = [&](float v) {
        g.ads->AgeSlider.Get()->SetValue(v);
        return g.ads->AgeValue.Get()->GetText();
    };
    EXPECT_EQ(label(19), "I am 18+ Years Old");
    EXPECT_EQ(label(18), "I am 18 Years Old");
    EXPECT_EQ(StoredSettings::GetInt("PlayerAge"), 18);
}

TEST(Popups, ShowPopupAndRateUs) {
    AdsScene s;
    EXPECT_FALSE(s.popup->ShowPopup("nothing", "a", "b", false));
    EXPECT_TRUE(s.f.log.Contains(LogLevel::Error, "popup nothing not available."));
    auto* panel = GameObject::Create("Panel");
    // The fixture leaves the panels empty, so one is assigned to watch it open and then close by
    // itself within 3.1 seconds.
    s.popup->popups[0].panel.Reset(panel);
    EXPECT_TRUE(s.popup->ShowPopup("complete", "a", "b", true));
    EXPECT_TRUE(panel->ActiveSelf());
    s.f.Seconds(3.1f);
    EXPECT_FALSE(panel->ActiveSelf());

    auto* rate = GameObject::Create("Rate")->AddComponent<RateUS_Popup>();
    auto* rateUi = GameObject::Create("RateUi");
    rateUi->SetActive(false);
    rate->popUp.Reset(rateUi);
    std::vector<bool> opened;
    // Every fourth call opens the popup, so of eight calls the fourth and the eighth return true.
    for (int death = 1; death <= 8; ++death)
        opened.push_back(rate->CheckRateUS());
    EXPECT_EQ(opened, (std::vector<bool>{false, false, false, true, false, false, false, true}));
    rate->btnRateClick();
    EXPECT_EQ(StoredSettings::GetInt("isRated"), 1);
    // Eight more calls would have opened it twice; once the player has rated, none may.
    for (int death = 0; death < 8; ++death)
        EXPECT_FALSE(rate->CheckRateUS());
}
