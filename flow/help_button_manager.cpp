/*
 * Shows the player where the first open objective is, by turning on its indicators for a while.
 * FirstTimeHelp starts a hint at once until the free one is used up and then opens the help panel,
 * GiveHelp asks for a rewarded ad, and HelpOnReward starts the paid hint. Both kinds run through
 * StartHint and HintRoutine, and ResetHelpButton puts the HUD back. The objectives are read from
 * ObjectiveManager's cache, whose order decides which one is first.
 */
#include "flow/help_button_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/ui/hud_navigation_system.h"
#include "engine/ui/text.h"
#include "flow/ads_manager.h"
#include "flow/objective_manager.h"
#include "flow/tutorial_manager.h"
#include "framework/constants.h"
#include "framework/vrex_game_manager.h"

VREX_REFLECT(HelpButtonManager::ObjectiveIndicators) {
    t.Field("indicator", &HelpButtonManager::ObjectiveIndicators::indicator);
}

VREX_REFLECT(HelpButtonManager::ActHintObjects) {
    t.Field("objectiveIndicators", &HelpButtonManager::ActHintObjects::objectiveIndicators);
}

VREX_REFLECT(HelpButtonManager) {
    using H = HelpButtonManager;
    t.Base<engine::Behaviour>();
    t.Field("duration", &H::duration);
    t.Field("helpButton", &H::helpButton);
    t.Field("helpNotification", &H::helpNotification);
    t.Field("helpNotificationText", &H::helpNotificationText);
    t.Field("actHint", &H::actHint);
    t.Field("hintSound", &H::hintSound);
    t.Field("effect", &H::effect);
    t.Field("hudCanvasAnimator", &H::hudCanvasAnimator);
    t.Field("hudSystem", &H::hudSystem);
    t.Method("CanGiveHint", &H::CanGiveHint);
    t.Method("FirstTimeHelp", &H::FirstTimeHelp);
    t.Method("GiveHelp", &H::GiveHelp);
    t.Method("HelpOnReward", &H::HelpOnReward);
    t.Method("ResetHelpButton", &H::ResetHelpButton);
    t.Method("GiveTutorialHint", &H::GiveTutorialHint);
    t.Method("DisableCurrentObjectiveHint", &H::DisableCurrentObjectiveHint);
}

namespace {

void SetActive(const engine::Handle<engine::GameObject>& go, bool on) {
    if (engine::GameObject* g = go.Get()) g->SetActive(on);
}

// Gives the manager's live list, not a copy, so DisableCurrentObjectiveHint can change an
// objective through it. It is null when there is no manager.
const std::vector<ObjectiveManager::Model>* Shown() {
    ObjectiveManager* om = ObjectiveManager::Instance();
    return om ? &om->objectiveCache : nullptr;
}

} // namespace

void HelpButtonManager::Awake() {
    // The first live instance keeps the role; a later one does not replace it.
    if (!instance.Get()) instance.Reset(this);
}

void HelpButtonManager::Start() {
    if (instance.Get() && Constants::IsTutorialComplete()) SetActive(helpButton, CanGiveHint());
}

// Only the first uncompleted objective counts. If objective 0 is done and 1 is open without a
// hint, the answer is false even when 2 has one.
bool HelpButtonManager::CanGiveHint() {
    if (const auto* shown = Shown())
        for (const auto& m : *shown) {
            if (m->isCompleted) continue;
            if (!m->isHintAvaiable) engine::Log::Info("No Hint available for this objective!");
            return m->isHintAvaiable;
        }
    return false;
}

void HelpButtonManager::FirstTimeHelp() {
    if (!freeHelpGiven) {
        engine::Log::Info("Free Help Given!");
        StartHint(false);
        return;
    }
    if (auto* gm = Vrex_GameManager::Instance()) SetActive(gm->helpButtonPanel, true);
}

void HelpButtonManager::GiveHelp() {
    AdsManager* ads = AdsManager::Instance();
    // The hint is checked before the ad is requested, so that nobody watches an ad with no hint to
    // follow.
    if (!ads || !CanGiveHint()) return;
    engine::Log::Info("Watching Ad for Help Reward");
    ads->ShowRewardedAd("GiveHelp", 0);
}

void HelpButtonManager::HelpOnReward() {
    StartHint(true);
    if (auto* tutorial = TutorialManager::instance()) tutorial->NextTutorial(13);
}

void HelpButtonManager::StartHint(bool paid) {
    // A new hint replaces the running one; otherwise the older routine would wake up and reset the
    // HUD in the middle of the newer hint.
    if (_HelpButtonWork) StopCoroutine(_HelpButtonWork);
    _HelpButtonWork = StartCoroutine(HintRoutine(paid));
}

void HelpButtonManager::ShowIndicators(const std::vector<engine::Handle<engine::GameObject>>& indicators) {
    for (const auto& indicator : indicators)
        SetActive(indicator, true);
}

engine::Routine HelpButtonManager::HintRoutine(bool paid) {
    SetActive(helpButton, false);
    if (engine::AudioSource* sound = hintSound.Get()) sound->Play();
    SetActive(effect, true);
    co_await engine::WaitForSeconds(1);
    if (engine::Animator* border = hudCanvasAnimator.Get()) {
        border->SetEnabled(true);
        border->Play("HelpButtonHudborder");
    }
    objectiveNumberForHint = 0;
    const int act = Constants::CurrentActPlaying();
    // Act -1 uses row 0 of actHint; other act numbers serve as the row index unchanged.
    const int actIndex = act == -1 ? 0 : act;
    bool found = false;
    bool noticeShown = false;
    if (const auto* shown = Shown())
        for (const auto& m : *shown) {
            if (m->isCompleted) {
                // Counting the completed objectives ahead of the open one gives its position in
                // the cache: with 0 and 1 done it ends at 2. DisableCurrentObjectiveHint relies on
                // this position later.
                ++objectiveNumberForHint;
                continue;
            }
            const int id = m->identifier;
            if (!m->isHintAvaiable) {
                // Identifiers start at 0 but the player counts from 1, so identifier 0 reads as
                // "Task # 1".
                if (engine::Text* text = helpNotificationText.Get())
                    text->SetText("No Hint Available for Task # " + std::to_string(id + 1));
                SetActive(helpNotification, true);
                // A reset still pending from an earlier notice is dropped first, so that it cannot
                // cut this one short.
                CancelInvoke("ResetHelpButton");
                Invoke("ResetHelpButton", 5);
                noticeShown = true;
                break;
            }
            // Indicators are looked up by identifier, not by position in the cache. The act index
            // is tested first because the last test already reads that row.
            const bool listed = actIndex >= 0 && actIndex < static_cast<int>(actHint.size()) && id >= 0 &&
                                id < static_cast<int>(actHint[actIndex].objectiveIndicators.size());
            if (!listed) {
                engine::Log::Error("Hint Object # " + std::to_string(id) + " is NULL");
                break;
            }
            ShowIndicators(actHint[actIndex].objectiveIndicators[id].indicator);
            found = true;
            // The free hint is spent only once indicators have been shown, so an attempt that
            // finds none leaves it available.
            if (!paid) freeHelpGiven = true;
            break;
        }
    if (found) {
        co_await engine::WaitForSeconds(duration);
        ResetHelpButton();
    } else if (!noticeShown) {
        // Nothing open to point at, or no markers for it: the HUD gets its button and border
        // back at once rather than waiting for some later reset.
        ResetHelpButton();
    }
}

void HelpButtonManager::ResetHelpButton() {
    engine::Log::Info("Reset Help Button");
    for (const auto& act : actHint)
        for (const auto& objective : act.objectiveIndicators)
            for (const auto& indicator : objective.indicator)
                SetActive(indicator, false);
    // The button comes back only while the open objective still has a hint; this method does not
    // hide it otherwise.
    if (CanGiveHint()) SetActive(helpButton, true);
    SetActive(effect, false);
    if (engine::Animator* border = hudCanvasAnimator.Get()) border->SetEnabled(false);
    if (engine::HUDNavigationSystem* hud = hudSystem.Get()) hud->indicatorOffscreenBorder = 0.1f;
    SetActive(helpNotification, false);
    if (_HelpButtonWork) {
        // HintRoutine may itself be the caller, so stopping it comes last, after the HUD is
        // restored. The member is cleared beforehand and no longer names a routine that is being
        // ended.
        engine::RoutineHandle running = _HelpButtonWork;
        _HelpButtonWork = {};
        StopCoroutine(running);
    }
}

void HelpButtonManager::GiveTutorialHint() {
    StartCoroutine(TutorialHintRoutine());
}

// Always uses the first objective of row 0, whatever the cache holds. Its handle is not kept in
// _HelpButtonWork, so StartHint and ResetHelpButton do not stop it, and it sets no timer to hide
// the indicators.
engine::Routine HelpButtonManager::TutorialHintRoutine() {
    SetActive(helpButton, false);
    if (engine::AudioSource* sound = hintSound.Get()) sound->Play();
    SetActive(effect, true);
    co_await engine::WaitForSeconds(3);
    if (!actHint.empty() && !actHint[0].objectiveIndicators.empty())
        ShowIndicators(actHint[0].objectiveIndicators[0].indicator);
    else
        engine::Log::Error("Hint Object # 0 is NULL");
    // The tutorial moves on only from step 15, so a hint given at another step leaves it where it
    // is.
    if (!Constants::IsTutorialComplete())
        if (auto* tutorial = TutorialManager::instance(); tutorial && tutorial->currentIndex == 15)
            tutorial->NextTutorial(16);
}

void HelpButtonManager::DisableCurrentObjectiveHint() {
    const auto* shown = Shown();
    // The position comes from the last HintRoutine and may lie past the end: with three of three
    // objectives done it is 3, and only the error is logged. The button is hidden in either case.
    if (!shown || objectiveNumberForHint < 0 || objectiveNumberForHint >= static_cast<int>(shown->size())) {
        engine::Log::Error("Hints: no shown objective at " + std::to_string(objectiveNumberForHint) +
                           "; no hint is withdrawn");
    } else {
        (*shown)[objectiveNumberForHint]->isHintAvaiable = false;
    }
    SetActive(helpButton, false);
}
