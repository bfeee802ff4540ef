/*
 * Puts a consent and age gate in front of all ad requests, then loads, shows and reloads banners,
 * interstitials, app-open ads and two kinds of rewarded ad. On waking, a stored answer starts the
 * ad client at once; otherwise the gate is shown and SetConsent or CheckAge starts it later. The
 * request configuration must be set before a request may leave, and the first round of loads
 * follows the client's initialization. Ad callbacks reach the manager by queuing work for the main
 * thread and looking the instance up again there. The reward on offer is static, lock-guarded
 * state that the callbacks read when they pay.
 */
#include "flow/ads_manager.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/render/screen.h"
#include "engine/services/analytics.h"
#include "engine/services/main_thread.h"
#include "engine/services/platform.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "flow/delay_ads_displayer.h"
#include "flow/generic_popup.h"
#include "flow/main_thread_handle_work.h"

#include <fmt/format.h>

#include <cmath>

using namespace engine;
using namespace engine::ads;

namespace {
// True for an empty string as well as for one of spaces, tabs and line ends, since neither holds a
// character outside the set.
bool Blank(const std::string& s) {
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}
void ToMain(std::function<void()> work) {
    MainThreadExecutor::ExecuteInUpdate(std::move(work));
}
// How one showing of a rewarded interstitial ended; the first of the reward and the late
// report of an early close decides.
enum RewardOutcome { Pending = 0, Earned = 1, ClosedEarly = 2 };
} // namespace

// ---- statics

std::string AdsManager::RewardType() {
    // The caller's copy is made while the lock is held, so it can't be torn by a SetReward on
    // another thread.
    std::lock_guard lock(rewardMutex);
    return rewardType;
}

int AdsManager::Reward() {
    std::lock_guard lock(rewardMutex);
    return reward;
}

void AdsManager::SetReward(const std::string& type, int amount) {
    std::lock_guard lock(rewardMutex);
    rewardType = type;
    reward = amount;
}

// With nothing stored the age reads as 16, which CheckAge sends on to the consent question and
// SetRequestConfiguration does not treat as a child's.
int AdsManager::PlayerAge() {
    return StoredSettings::GetInt("PlayerAge", 16);
}

void AdsManager::SetPlayerAge(int age) {
    StoredSettings::SetInt("PlayerAge", age);
}

// -1 means never asked, 0 refused and 1 agreed. Request building treats anything but 1 as a
// refusal.
int AdsManager::PlayerAcceptConcent() {
    return StoredSettings::GetInt("isConsentYes", -1);
}

void AdsManager::SetPlayerAcceptConcent(int value) {
    StoredSettings::SetInt("isConsentYes", value);
}

// The handle empties when the manager is destroyed, and the next call then searches again. Without
// a runtime there is nothing to search, so callers must be ready for null.
AdsManager* AdsManager::Instance() {
    if (AdsManager* cached = instance.Get()) return cached;
    if (!Runtime::CurrentOrNull()) return nullptr;
    instance.Reset(FindObjectOfType<AdsManager>());
    return instance.Get();
}

void AdsManager::LogEvent(const std::string& name) {
    Analytics::LogEvent(name);
    Log::Info("----------------------------Log:" + name);
}

void AdsManager::Debug(const std::string& line) const {
    Log::Info(line);
}

// ---- wake-up and the gate

void AdsManager::Awake() {
    // Only the console is quietened: warnings and errors still show.
    if (!showLogs) Log::SetMinimumConsoleLevel(LogLevel::Warning);
    DontDestroyOnLoad(&gameObject());
    Runtime::Current().timeScale = 1;
    MobileAds::SetAppPauseOnBackground(true);
    Screen::SetSleepTimeout(SleepTimeout::NeverSleep);
    // The listener holds a handle instead of a bare pointer, so a scene change after the manager
    // is gone does nothing. The returned token is kept because OnDestroy needs it to unsubscribe.
    sceneListener = SceneManager::ActiveSceneChanged().AddListener(
        [h = Handle<AdsManager>(this)](Scene* current, Scene* next) {
            if (AdsManager* m = h.Get()) m->ChangedActiveScene(current, next);
        });
    if (PrivacyPolicyLink.empty()) Log::Error("-------------------------Ad Privacy policy from sheet");
    // When no configuration is set yet, this request is only parked. InitAdsManager on the next
    // line releases it if an answer is already stored; otherwise it waits for the gate.
    LoadOpenAppAd(true);
    InitAdsManager();
}

void AdsManager::OnDestroy() {
    SceneManager::ActiveSceneChanged().RemoveListener(sceneListener);
}

// A value the gate never writes (a consent other than -1, 0 or 1, an age the slider cannot
// show) would otherwise hide the gate for good and send requests on a guess: it is read as
// never asked, and the gate asks again.
bool AdsManager::HasStoredAnswer() const {
    int consent = PlayerAcceptConcent();
    if (consent == -1) return false;
    if (consent != 0 && consent != 1) {
        Log::Error(fmt::format("Stored consent {} is not an answer of the gate; asking again", consent));
        return false;
    }
    // Both ends of the slider count as inside. Without a slider there is no range to compare with,
    // and a valid consent value is enough.
    const Slider* slider = AgeSlider.Get();
    int age = PlayerAge();
    if (slider && (age < slider->minValue || age > slider->maxValue)) {
        Log::Error(fmt::format("Stored age {} is outside the age slider's {} to {}; asking again", age,
                               slider->minValue, slider->maxValue));
        return false;
    }
    return true;
}

void AdsManager::InitAdsManager() {
    // Without an answer the start-up ends here: neither the client nor the next scene is started
    // until SetConsent or CheckAge does it.
    if (!HasStoredAnswer()) {
        if (GameObject* popup = adsConsentPopup.Get()) popup->SetActive(true);
        return;
    }
    InitAdClient();
    LoadNextScene(timeToLoadNextScene);
}

void AdsManager::AwakeAdsmanager() {
    InitAdsManager();
}

// A second tap on an answer, or an answer after the other one, would start the client again,
// load the scene twice, or let a yes overwrite the refusal stored for a child: the first answer
// holds, and the gate closes with it.
void AdsManager::SetConsent(int value) {
    if (answered) return;
    answered = true;
    // The answer must be stored before InitAdClient runs, because the configuration reads it back:
    // a value still at -1 would leave the child tag unspecified and keep requests blocked.
    SetPlayerAcceptConcent(value);
    if (GameObject* popup = adsConsentPopup.Get()) popup->SetActive(false);
    LoadNextScene(1);
    InitAdClient();
}

// Settles the age half of the gate. From 16 up it opens the consent question and leaves the
// decision to SetConsent; below 16 it stores a refusal without asking. So 12 is refused and tagged
// as a child, 14 is refused without that tag, and 16 is asked.
void AdsManager::CheckAge() {
    if (answered) return;
    Slider* slider = AgeSlider.Get();
    float age = slider ? slider->Value() : static_cast<float>(PlayerAge());
    // The age the decision is made on is the one the requests must carry, also when the
    // player confirms without touching the slider.
    if (slider) SetPlayerAge(static_cast<int>(age));
    if (age >= 16) {
        if (GameObject* popup = adsConsentPopup.Get()) popup->SetActive(true);
        return;
    }
    // Marks the gate closed, so a consent tap that follows returns early in SetConsent and can't
    // replace the refusal.
    answered = true;
    SetPlayerAcceptConcent(0);
    if (GameObject* popup = adsConsentPopup.Get()) popup->SetActive(false);
    InitAdClient();
    LoadNextScene(1);
}

void AdsManager::OnAgeChange() {
    Slider* slider = AgeSlider.Get();
    if (!slider) return;
    float value = slider->Value();
    // The stored age drops any fraction while the label keeps it: 17.5 stores 17 and reads 17.5.
    // The "18+" wording begins at 19; exactly 18 is shown as the plain number.
    SetPlayerAge(static_cast<int>(value));
    std::string label = value >= 19 ? "I am 18+ Years Old"
                        : value == std::floor(value)
                            ? "I am " + std::to_string(static_cast<int>(value)) + " Years Old"
                            : fmt::format("I am {} Years Old", value);
    if (engine::Text* text = AgeValue.Get()) text->SetText(label);
}

void AdsManager::LoadNextScene(float delay) {
    // The method is named by a string the compiler does not check, so the two have to be renamed
    // together.
    Invoke("DeleyedForNextScane", delay);
}

void AdsManager::DeleyedForNextScane() {
    SceneManager::LoadScene(nextSceneName);
}

void AdsManager::OnPrivacyPolicy() {
    WebLinks::OpenURL(PrivacyPolicyLink);
}

// ---- the client

void AdsManager::InitAdClient() {
    LogEvent("Splash_Scene");
    // Set before initialization, because the completion handler starts loading and ReadyToRequest
    // turns those loads away while no configuration is in place.
    SetRequestConfiguration();
    MobileAds::Initialize(&AdsManager::HandleInitCompleteAction);
}

void AdsManager::SetRequestConfiguration() {
    RequestConfiguration configuration;
    configuration.testDeviceIds = {"SIMULATOR", testDeviceId};
    // With an answer stored, ages up to 12 are tagged as a child's and 13 upward are not. With
    // none, the tag stays unspecified.
    if (PlayerAcceptConcent() != -1) {
        bool child = PlayerAge() < 13;
        mediation::ThirdAdapter::SetIsAgeRestrictedUser(child);
        configuration.tagForChildDirectedTreatment = child ? ChildDirectedTag::True : ChildDirectedTag::False;
    }
    MobileAds::SetRequestConfiguration(configuration);
    // The tag doubles as proof that the gate has answered: it is unspecified only when the branch
    // above was skipped.
    requestConfigured = configuration.tagForChildDirectedTreatment != ChildDirectedTag::Unspecified;
    if (requestConfigured && pendingOpenApp) {
        // The parked request is taken out before it is sent, so a later call to this method does
        // not send it again.
        bool showWhenLoad = *pendingOpenApp;
        pendingOpenApp.reset();
        LoadOpenAppAd(showWhenLoad);
    }
}

// Every request carries what the configuration says of the player (a child's tag, the age
// restriction), so none may leave before it is set from the gate's answer.
bool AdsManager::ReadyToRequest(const char* what) const {
    if (requestConfigured) return true;
    Debug(std::string("No ") + what + " request before the consent and age gate has an answer");
    return false;
}

// Tells every mediation adapter the player's current choice and then builds the request. Doing
// this each time means a request follows the consent stored at that moment.
AdRequest AdsManager::CreateAdRequest() {
    bool consent = PlayerAcceptConcent() == 1;
    mediation::FirstAdapter::SetConsent(consent);
    mediation::FirstAdapter::SetMetaData("do_not_sell", "true");
    mediation::SecondAdapter::SetGdprConsent(consent);
    mediation::SecondAdapter::SetUsPrivacyString("1YNN");
    mediation::ThirdAdapter::SetUserConsent(consent);
    mediation::ThirdAdapter::SetDoNotSell(true);
    mediation::FourthAdapter::SetConsentMetaData("gdpr.consent", consent);
    mediation::FourthAdapter::SetConsentMetaData("privacy.consent", consent);
    mediation::FifthAdapter::SetConsentStatus(consent ? "accepted" : "denied");
    AdRequestBuilder builder;
    if (!consent) builder.AddExtra("npa", "1");
    builder.AddKeyword(requestKeyword);
    return builder.Build();
}

// Used for app-open and rewarded interstitial loads. It leaves the adapters' settings as they are
// and adds no keyword, but still marks the request when consent is not 1.
AdRequest AdsManager::CreatePlainRequest() {
    AdRequestBuilder builder;
    if (PlayerAcceptConcent() != 1) builder.AddExtra("npa", "1");
    return builder.Build();
}

void AdsManager::HandleInitCompleteAction(const InitializationStatus&) {
    // The instance is looked up when the queued work runs, not when it is queued, as the manager
    // may be destroyed in between.
    ToMain([] {
        AdsManager* m = Instance();
        if (!m) return;
        m->RequestAndLoadRewardedAd();
        m->RequestAndLoadRewardedInterstitialAd();
        m->ShowBanner();
        m->RequestAndLoadInterstitialAd();
    });
}

// ---- banner

void AdsManager::ShowBanner() {
    Debug("Show banner");
    RequestBannerAd();
}

void AdsManager::RequestBannerAd() {
    if (!ReadyToRequest("banner")) return;
    std::string unit = BannerID.empty() ? MobileAds::TestUnit(AdFormat::Banner) : BannerID;
    Debug("Requesting banner " + unit);
    // The old view is destroyed before its pointer is replaced, so two banners don't stand on
    // screen together.
    if (bannerView) bannerView->Destroy();
    bannerView = BannerView::Create(unit, bannerAdSize, bannerPosition);
    // The handlers capture this pointer, not the manager, and can record the banner's state
    // without looking the manager up.
    auto showing = IsBannerAdShowing;
    bannerView->OnBannerAdLoaded += [showing] { *showing = true; };
    bannerView->OnBannerAdLoadFailed += [showing](const AdError& e) {
        *showing = false;
        Log::Info("Banner failed to load: " + e.message);
    };
    bannerView->OnAdFullScreenContentOpened += [] { Log::Info("Banner opened"); };
    bannerView->OnAdFullScreenContentClosed += [showing] { *showing = false; };
    bannerView->LoadAd(CreateAdRequest());
}

void AdsManager::HideBanner() {
    if (bannerView) bannerView->Destroy();
}

void AdsManager::HideBanner_Simple() {
    if (bannerView) bannerView->Destroy();
}

// Requests a banner on entering a scene when none is showing. The first scene in the build, index
// 0, is left out, as it is in OnApplicationPause.
void AdsManager::ChangedActiveScene(Scene*, Scene* next) {
    if (*IsBannerAdShowing) return;
    if (!next || next->BuildIndex() == 0) return;
    // A debug line, not an analytics event: it is not among the events the game reports.
    Debug("Loading_Banner_On_Scene_Load");
    RequestBannerAd();
}

// ---- interstitial

void AdsManager::RequestAndLoadInterstitialAd() {
    if (!ReadyToRequest("interstitial")) return;
    std::string unit = InterstitialID.empty() ? MobileAds::TestUnit(AdFormat::Interstitial) : InterstitialID;
    Debug("Requesting interstitial " + unit);
    if (interstitialAd) interstitialAd->Destroy();
    interstitialAd = InterstitialAd::Create(unit);
    interstitialAd->OnAdLoaded += [] { Log::Info("Interstitial loaded"); };
    interstitialAd->OnAdFailedToLoad +=
        [](const AdError& e) { Log::Info("Interstitial failed to load: " + e.message); };
    interstitialAd->OnAdOpening += [] { Log::Info("Interstitial opening"); };
    interstitialAd->OnAdClosed += [] { MainThreadHandleWork::RequestInterstitial(); };
    // Loading starts after the handlers are attached, so even an immediate result is heard. The
    // close handler asks for the next ad, which keeps one on its way after each showing.
    interstitialAd->LoadAd(CreateAdRequest());
}

// A loaded ad is either handed to the delay displayer or shown at once. A miss retries the load on
// the existing object and is reported to analytics; nothing is shown later on its account.
void AdsManager::ShowAds(bool showDelayPopup) {
    if (interstitialAd && interstitialAd->IsLoaded()) {
        Debug("Showing interstitial");
        if (showDelayPopup && DelayAdsDisplayer::Instance()) {
            DelayAdsDisplayer::Instance()->ShowDelayAd(DelayAdsDisplayer::AdType::interstitial, 3, false);
            return;
        }
        // Coming back from the ad also reaches OnApplicationPause; this flag keeps that return
        // from counting toward the app-open ad.
        showingAd = true;
        interstitialAd->Show();
        return;
    }
    Debug("Interstitial not ready");
    if (interstitialAd) interstitialAd->LoadAd(CreateAdRequest());
    LogEvent("Add_Miss_Interstitial");
}

// ---- app open

void AdsManager::LoadOpenAppAd(bool showWhenLoad) {
    Debug("Loading app open ad " + AppOpenAdID);
    std::string unit;
    // A blank id with the feature on uses the test unit, the feature off stops with an error
    // whatever the id, and only an id with the feature on is used as given.
    if (Blank(AppOpenAdID) && UseAppOpenAd) {
        unit = MobileAds::TestUnit(AdFormat::AppOpen);
    } else if (Blank(AppOpenAdID) || !UseAppOpenAd) {
        Log::Error("Open App Ad are disabled, ask from lead if need to enable them or not");
        return;
    } else {
        unit = AppOpenAdID;
    }
    if (!requestConfigured) {
        // The launch's app-open ad waits for the gate: shown when loaded if any wait asked so.
        pendingOpenApp = showWhenLoad || pendingOpenApp.value_or(false);
        return;
    }
    AppOpenAd::Load(unit, AppOpenPlacement, CreatePlainRequest(),
                    [showWhenLoad](std::shared_ptr<AppOpenAd> ad, std::optional<AdError> error) {
                        if (!ad) {
                            Log::Info("App open ad failed to load: " + (error ? error->message : ""));
                            return;
                        }
                        // A dismissed ad is dropped and its successor loaded with false, so the
                        // successor waits for a later call instead of appearing straight after
                        // this one.
                        ad->OnAdDidDismissFullScreenContent += [] {
                            ToMain([] {
                                if (AdsManager* m = Instance()) {
                                    m->AppOpenad = nullptr;
                                    m->LoadOpenAppAd(false);
                                }
                            });
                        };
                        ad->OnAdFailedToPresentFullScreenContent += [](const AdError& e) {
                            Log::Info("App open ad failed to show: " + e.message);
                            ToMain([] {
                                if (AdsManager* m = Instance()) m->AppOpenad = nullptr;
                            });
                        };
                        ad->OnAdDidPresentFullScreenContent += [] { Log::Info("App open ad shown"); };
                        // The capture keeps the ad alive until the main thread stores it. If the
                        // manager is gone by then, the ad is let go with the queued work.
                        ToMain([ad, showWhenLoad] {
                            AdsManager* m = Instance();
                            if (!m) return;
                            m->AppOpenad = ad;
                            if (showWhenLoad) m->ShowOpenApp(0, true);
                        });
                    });
}

void AdsManager::ShowOpenApp(float TimeDelay, bool LoadAd) {
    StartCoroutine(_ShowOpenApp(TimeDelay, LoadAd));
}

engine::Routine AdsManager::_ShowOpenApp(float TimeDelay, bool LoadAd) {
    // Readiness is tested after the wait, because the ad can be dropped or replaced while the
    // routine sleeps.
    co_await WaitForSeconds(TimeDelay);
    if (AppOpenad && AppOpenad->CanShowAd()) {
        Debug("Showing app open ad");
        if (DelayAdsDisplayer* displayer = DelayAdsDisplayer::Instance()) {
            displayer->ShowDelayAd(DelayAdsDisplayer::AdType::openApp, 3, false);
        } else {
            showingAd = true;
            AppOpenad->Show();
        }
    } else if (LoadAd) {
        // Loads without showing. Passing true here could lead from a failed show to a load and
        // back to another show.
        LoadOpenAppAd(false);
        LogEvent("Add_Miss_OpenApp");
    }
}

// Counts returns to the game and offers an app-open ad on every third: the counter goes 1, 2, 3
// and then back to 0. Going to the background and the first scene are ignored. A return from an ad
// marked by showingAd is not counted, and it clears the mark so that the next one is.
void AdsManager::OnApplicationPause(bool paused) {
    if (paused || SceneManager::GetActiveScene().BuildIndex() == 0) return;
    if (!showingAd) {
        ++adcounter;
        Debug("Returns counted toward the app open ad: " + std::to_string(adcounter));
        if (adcounter >= 3) {
            adcounter = 0;
            Debug("App open ad on return");
            ShowOpenApp(0, true);
        }
    }
    showingAd = false;
}

// ---- rewarded

bool AdsManager::ShowRewardedAd(const std::string& type, int amount) {
    // Set before anything is shown, since the reward and failure callbacks read the type and
    // amount from here.
    SetReward(type, amount);
    if (rewardedAd && rewardedAd->IsLoaded()) {
        showingAd = true;
        rewardedAd->Show();
        return true;
    }
    if (rewardedInterstitialAd && rewardedInterstitialAd->CanShowAd()) {
        showingAd = true;
        ShowRewardedInterstitialAd();
        // The interstitial stood in because no video was ready, so a video is requested now for
        // the next call.
        RequestAndLoadRewardedAd();
        return true;
    }
    RequestAndLoadRewardedAd();
    RequestAndLoadRewardedInterstitialAd();
    // A miss can come before the popup registry exists (a play scene started on its own).
    if (GenericPopup* popup = GenericPopup::Instance())
        popup->ShowPopup("complete", "NETWORK ERROR", "Ad not avaible, try again later.", false);
    LogEvent("Add_Miss_Rewarded");
    return false;
}

void AdsManager::RequestAndLoadRewardedAd() {
    if (!ReadyToRequest("rewarded video")) return;
    std::string unit = RewardedVideoID.empty() ? MobileAds::TestUnit(AdFormat::Rewarded) : RewardedVideoID;
    rewardedAd = engine::ads::RewardedAd::Create(unit);
    rewardedAd->OnAdLoaded += [] { Log::Info("Rewarded video loaded"); };
    rewardedAd->OnAdFailedToLoad +=
        [](const AdError& e) { Log::Info("Rewarded video failed to load: " + e.message); };
    rewardedAd->OnAdOpening += [] { Log::Info("Rewarded video opening"); };
    rewardedAd->OnAdFailedToShow += [](const AdError&) {
        MainThreadHandleWork::RequestAndLoadRewardedAd();
        MainThreadHandleWork::RewardedShowFailed(RewardType(), Reward(), false);
    };
    rewardedAd->OnAdClosed += [] { MainThreadHandleWork::RequestAndLoadRewardedAd(); };
    // The reward reported by the ad service is ignored. The player gets the type and amount given
    // to ShowRewardedAd, read when the callback fires.
    rewardedAd->OnUserEarnedReward +=
        [](const engine::ads::Reward&) { MainThreadHandleWork::GiveReward(RewardType(), Reward()); };
    rewardedAd->LoadAd(CreateAdRequest());
}

void AdsManager::RequestAndLoadRewardedInterstitialAd() {
    std::string unit;
    if (Blank(RewardedInterID) && useRewardedInter) {
        unit = MobileAds::TestUnit(AdFormat::RewardedInterstitial);
    } else if (Blank(RewardedInterID) || !useRewardedInter) {
        Log::Error("Rewarded Interstitials are disabled, ask from lead if need to enable them or not");
        return;
    } else {
        unit = RewardedInterID;
    }
    // Checked after the unit is chosen, so a disabled format is reported even while the gate is
    // still open.
    if (!ReadyToRequest("rewarded interstitial")) return;
    RewardedInterstitialAd::Load(
        unit, CreatePlainRequest(),
        [](std::shared_ptr<RewardedInterstitialAd> ad, std::optional<AdError> error) {
            if (!ad) {
                Log::Info("Rewarded interstitial failed to load: " + (error ? error->message : ""));
                ToMain([] {
                    if (AdsManager* m = Instance()) m->rewardedInterstitialAd = nullptr;
                });
                return;
            }
            // One outcome belongs to each loaded ad and is shared by its dismissal handler, its
            // reward callback and the routine that waits between them. Being atomic, it lets those
            // race without a lock.
            auto outcome = std::make_shared<std::atomic<int>>(Pending);
            ad->OnAdFailedToPresentFullScreenContent += [](const AdError&) {
                MainThreadHandleWork::RequestAndLoadRewardedInterstitialAd();
                MainThreadHandleWork::RewardedShowFailed(RewardType(), Reward(), false);
            };
            ad->OnAdDidPresentFullScreenContent += [] { Log::Info("Rewarded interstitial shown"); };
            ad->OnPaidEvent += [](const AdValue&) { Log::Info("Rewarded interstitial paid"); };
            ad->OnAdDidDismissFullScreenContent += [outcome] {
                // The reward may still be on its way: the main thread decides a little later.
                if (*outcome == Pending) {
                    // Copied at dismissal, because another ShowRewardedAd during the wait would
                    // overwrite the shared values and the failure would then name the wrong
                    // reward.
                    std::string type = RewardType();
                    int amount = Reward();
                    ToMain(
                        [outcome, type, amount] { ReportRewardedInterstitialClosed(outcome, type, amount); });
                }
                MainThreadHandleWork::RequestAndLoadRewardedInterstitialAd();
            };
            // The ad and its outcome are stored in the same main-thread step, so a show can't pair
            // one ad with another's outcome.
            ToMain([ad, outcome] {
                if (AdsManager* m = Instance()) {
                    m->rewardedInterstitialAd = ad;
                    m->rewardedInterOutcome = outcome;
                }
            });
        });
}

void AdsManager::ShowRewardedInterstitialAd() {
    if (!rewardedInterstitialAd) {
        Debug("No rewarded interstitial loaded");
        return;
    }
    auto outcome = rewardedInterOutcome ? rewardedInterOutcome : std::make_shared<std::atomic<int>>(Pending);
    rewardedInterstitialAd->Show([outcome](const engine::ads::Reward&) {
        // A completed ad pays once, also when its reward comes after the dismissal and even
        // after the wait for it has given up.
        if (outcome->exchange(Earned) == Earned) return;
        // Reached from Pending, the usual case, and from ClosedEarly, when the reward comes after
        // the wait ended. A second reward finds Earned already there and has returned above.
        std::string type = RewardType();
        int amount = Reward();
        ToMain([type, amount] {
            MainThreadHandleWork::GiveReward(type, amount);
            MainThreadHandleWork::RequestAndLoadRewardedInterstitialAd();
        });
    });
}

void AdsManager::ReportRewardedInterstitialClosed(std::shared_ptr<std::atomic<int>> outcome, std::string type,
                                                  int amount) {
    // A coroutine needs an active object to run on. Without one there is no way to wait, so the
    // outcome is decided at once.
    AdsManager* m = Instance();
    if (m && m->gameObject().ActiveInHierarchy()) {
        m->StartCoroutine(m->ClosedEarlyUnlessRewarded(std::move(outcome), std::move(type), amount));
        return;
    }
    int pending = Pending;
    // Succeeds only while the outcome is still Pending, so an earned reward is never also reported
    // as an early close. On failure the call overwrites its first argument, hence the local copy.
    if (outcome->compare_exchange_strong(pending, ClosedEarly))
        MainThreadHandleWork::RewardedShowFailed(type, amount, true);
}

engine::Routine AdsManager::ClosedEarlyUnlessRewarded(std::shared_ptr<std::atomic<int>> outcome,
                                                      std::string type, int amount) {
    // Waits in real time, so a game paused with a time scale of 0 still gets its decision. A
    // reward arriving meanwhile turns the outcome to Earned, and the exchange below then does
    // nothing.
    co_await WaitForSecondsRealtime(rewardAfterDismissSeconds);
    int pending = Pending;
    if (outcome->compare_exchange_strong(pending, ClosedEarly))
        MainThreadHandleWork::RewardedShowFailed(type, amount, true);
}

// More than a query: a false answer also starts loading both rewarded kinds and logs a miss, so
// calling it every frame would repeat those requests.
bool AdsManager::IsRewardedAd() {
    if ((rewardedAd && rewardedAd->IsLoaded()) ||
        (rewardedInterstitialAd && rewardedInterstitialAd->CanShowAd()))
        return true;
    RequestAndLoadRewardedAd();
    RequestAndLoadRewardedInterstitialAd();
    LogEvent("Add_Miss_IsRewarded_Method");
    return false;
}

// Members are registered under string names that the compiler does not compare with the members
// themselves. Renaming a member leaves its registered name as it was, odd spellings included,
// until the string is changed too.
VREX_REFLECT(AdsManager) {
    t.Base<Behaviour>();
    t.Field("showLogs", &AdsManager::showLogs);
    t.Field("AppId", &AdsManager::AppId);
    t.Field("BannerID", &AdsManager::BannerID);
    t.Field("InterstitialID", &AdsManager::InterstitialID);
    t.Field("RewardedVideoID", &AdsManager::RewardedVideoID);
    t.Field("bannerPosition", &AdsManager::bannerPosition);
    t.Field("bannerAdSize", &AdsManager::bannerAdSize);
    t.Field("useRewardedInter", &AdsManager::useRewardedInter);
    t.Field("RewardedInterID", &AdsManager::RewardedInterID);
    t.Field("UseAppOpenAd", &AdsManager::UseAppOpenAd);
    t.Field("AppOpenAdID", &AdsManager::AppOpenAdID);
    t.Field("AppOpenPlacement", &AdsManager::AppOpenPlacement);
    t.Field("moreGamesLink", &AdsManager::moreGamesLink);
    t.Field("PrivacyPolicyLink", &AdsManager::PrivacyPolicyLink);
    t.Field("AgeValue", &AdsManager::AgeValue);
    t.Field("AgeSlider", &AdsManager::AgeSlider);
    t.Field("adsConsentPopup", &AdsManager::adsConsentPopup);
    t.Field("AgeConsent", &AdsManager::AgeConsent);
    t.Field("nextSceneName", &AdsManager::nextSceneName);
    t.Field("timeToLoadNextScene", &AdsManager::timeToLoadNextScene);
    t.Field("adcounter", &AdsManager::adcounter);
    t.Field("showingAd", &AdsManager::showingAd);
    t.Method("SetConsent", &AdsManager::SetConsent);
    t.Method("CheckAge", &AdsManager::CheckAge);
    t.Method("OnAgeChange", &AdsManager::OnAgeChange);
    t.Method("InitAdsManager", &AdsManager::InitAdsManager);
    t.Method("AwakeAdsmanager", &AdsManager::AwakeAdsmanager);
    t.Method("LoadNextScene", &AdsManager::LoadNextScene);
    t.Method("DeleyedForNextScane", &AdsManager::DeleyedForNextScane);
    t.Method("OnPrivacyPolicy", &AdsManager::OnPrivacyPolicy);
    t.Method("InitAdClient", &AdsManager::InitAdClient);
    t.Method("ShowAds", &AdsManager::ShowAds);
    t.Method("ShowBanner", &AdsManager::ShowBanner);
    t.Method("RequestBannerAd", &AdsManager::RequestBannerAd);
    t.Method("HideBanner", &AdsManager::HideBanner);
    t.Method("HideBanner_Simple", &AdsManager::HideBanner_Simple);
    t.Method("RequestAndLoadInterstitialAd", &AdsManager::RequestAndLoadInterstitialAd);
    t.Method("LoadOpenAppAd", &AdsManager::LoadOpenAppAd);
    t.Method("ShowRewardedInterstitialAd", &AdsManager::ShowRewardedInterstitialAd);
    t.Method("RequestAndLoadRewardedAd", &AdsManager::RequestAndLoadRewardedAd);
    t.Method("RequestAndLoadRewardedInterstitialAd", &AdsManager::RequestAndLoadRewardedInterstitialAd);
}
