/*
 * Maps typed getters and setters onto string keys in StoredSettings and carries out the result of
 * a rewarded ad. Getters supply a default when a key is missing and do not write it; many setters
 * apply a rule first, such as a floor of zero or never going down. An ad that was watched goes
 * from RewardedAd to DispatchReward, which finds the reward by its id, stores or forwards it and
 * may show a popup. A failed ad only shows a popup, for certain ids. Both paths end by setting the
 * time scale to 1.
 */
#include "framework/constants.h"

#include "antagonists/ability_timer.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/storage/stored_settings.h"
#include "flow/generic_popup.h"
#include "flow/help_button_manager.h"
#include "flow/quality_selector.h"
#include "flow/ui_customization.h"
#include "framework/vrex_game_manager.h"
#include "world/bullet_manager.h"

#include <algorithm>

using engine::StoredSettings;

namespace {
// Only a stored 1 is true. A missing key, 0, 2 and -1 all read as false.
bool GetBool(const char* key) {
    return StoredSettings::GetInt(key, 0) == 1;
}
void SetBool(const char* key, bool value) {
    StoredSettings::SetInt(key, value ? 1 : 0);
}
// The floor applies on writing only: -2 is stored as 0, but a getter returns whatever the store
// holds.
void SetNotBelowZero(const char* key, int value) {
    StoredSettings::SetInt(key, std::max(value, 0));
}
// Act 1 with id 2 gives ObjectiveStatus_1_2. The separator keeps act 1, id 12 apart from act 11,
// id 2.
std::string ObjectiveKey(int act, int id) {
    return "ObjectiveStatus_" + std::to_string(act) + "_" + std::to_string(id);
}
// Both parameters are plain ints, so a call with them swapped still compiles and addresses a
// different record.
std::string CutSceneKey(int cutscene, int act) {
    return "cutScene_" + std::to_string(act) + "_" + std::to_string(cutscene);
}
} // namespace

int Constants::CurrentActPlaying() {
    return StoredSettings::GetInt("Act_no_", 0);
}
// Not held at zero like the counters, because -1 is a valid value here: it marks the tutorial act.
void Constants::SetCurrentActPlaying(int act) {
    StoredSettings::SetInt("Act_no_", act);
}

int Constants::TotalActsCompleted() {
    return StoredSettings::GetInt("Act_no_total", 0);
}
// With 3 stored, passing 2 or 3 writes nothing. On an empty store, passing 0 does not create the
// key.
void Constants::SetTotalActsCompleted(int total) {
    if (total > TotalActsCompleted()) StoredSettings::SetInt("Act_no_total", total);
}

bool Constants::IsTutorialComplete() {
    return CurrentActPlaying() != -1 && GetBool("isTutorialComplete");
}
// Saves the store at once, unlike setters such as those for volume and coins, which only set the
// value.
void Constants::SetIsTutorialComplete(bool complete) {
    SetBool("isTutorialComplete", complete);
    (void)StoredSettings::Save();
}

bool Constants::GetObjectiveStatus(int act, int id) {
    return StoredSettings::GetInt(ObjectiveKey(act, id), 0) == 1;
}
// The status is stored as given, but GetObjectiveStatus reports true for 1 alone, so a status of 2
// reads as false.
void Constants::SetObjectiveStatus(int act, int id, int status) {
    StoredSettings::SetInt(ObjectiveKey(act, id), status);
    (void)StoredSettings::Save();
}

// The result is the reverse of the stored flag: SetCutSceneStatus writes 1, and this returns true
// for 0 or a missing key.
bool Constants::GetCutSceneStatus(int cutscene, int act) {
    return StoredSettings::GetInt(CutSceneKey(cutscene, act), 0) == 0;
}
void Constants::SetCutSceneStatus(int cutscene, int act) {
    StoredSettings::SetInt(CutSceneKey(cutscene, act), 1);
}

// A missing key and a stored 0 differ: a new player has the default single charge, while 0 means
// that none is left. The other ability counts work the same way.
int Constants::LaughAbilityCount() {
    return StoredSettings::GetInt("LaughAbilityCount_", defaultLaughAbilityCount);
}
void Constants::SetLaughAbilityCount(int count) {
    SetNotBelowZero("LaughAbilityCount_", count);
}
int Constants::FreezeAbilityCount() {
    return StoredSettings::GetInt("FreezeAbilityCount_", defaultFreezeAbilityCount);
}
void Constants::SetFreezeAbilityCount(int count) {
    SetNotBelowZero("FreezeAbilityCount_", count);
}
int Constants::ShockAbilityCount() {
    return StoredSettings::GetInt("ShockAbilityCount_", defaultShockAbilityCount);
}
void Constants::SetShockAbilityCount(int count) {
    SetNotBelowZero("ShockAbilityCount_", count);
}
int Constants::ThrowAbilityCount() {
    return StoredSettings::GetInt("ThrowAbilityCount_", defaultThrowAbilityCount);
}
void Constants::SetThrowAbilityCount(int count) {
    SetNotBelowZero("ThrowAbilityCount_", count);
}

float Constants::Volume() {
    return StoredSettings::GetFloat("Volume", defaultVolume);
}
// The value is stored as given, with no range applied here or in Volume(), so a caller that needs
// limits must apply them. The sensitivity pair below behaves alike.
void Constants::SetVolume(float volume) {
    StoredSettings::SetFloat("Volume", volume);
}
float Constants::Sensitivity() {
    return StoredSettings::GetFloat("Sensitivity", defualtSensitivity);
}
void Constants::SetSensitivity(float sensitivity) {
    StoredSettings::SetFloat("Sensitivity", sensitivity);
}

int Constants::PlayerDeadCount() {
    return StoredSettings::GetInt("PlayerDeadCount_", defaultDeadCounter);
}
void Constants::SetPlayerDeadCount(int count) {
    SetNotBelowZero("PlayerDeadCount_", count);
}

bool Constants::PlayedGameOnce() {
    return GetBool("playedGameOnce");
}
void Constants::SetPlayedGameOnce(bool played) {
    SetBool("playedGameOnce", played);
}

bool Constants::IsElectricBoxUnlocked() {
    return GetBool("isElectricBoxUnlocked");
}
void Constants::SetIsElectricBoxUnlocked(bool unlocked) {
    if (unlocked) StoredSettings::SetInt("isElectricBoxUnlocked", 1);
    (void)StoredSettings::Save();
}

int Constants::Coins() {
    return StoredSettings::GetInt("Coins", defaultCoins);
}
void Constants::SetCoins(int coins) {
    SetNotBelowZero("Coins", coins);
}
int Constants::DifficultyLevel() {
    return StoredSettings::GetInt("DifficultyLevel_", defaultDifficultyLevel);
}
void Constants::SetDifficultyLevel(int level) {
    SetNotBelowZero("DifficultyLevel_", level);
}

// Any value other than 0 counts, whereas GetBool accepts only 1.
bool Constants::isUnLockAll() {
    return StoredSettings::GetInt("UnllockAll", 0) != 0;
}
// Level 0 is always open. Any other level is open once its own key is non-zero, for example Level2
// for level 2.
bool Constants::isLevelLocked(int levelNum) {
    if (isUnLockAll() || levelNum == 0) return false;
    return StoredSettings::GetInt(levelPref + std::to_string(levelNum), 0) == 0;
}
// Takes the level just finished and opens the one after it: 1 writes Level2. The result tells
// whether the key was newly set, so a second call with the same level returns false. The
// unlock-all switch is not consulted.
bool Constants::UnlockNextLevel(int levelNum) {
    std::string key = levelPref + std::to_string(levelNum + 1);
    if (StoredSettings::GetInt(key, 0) != 0) return false;
    StoredSettings::SetInt(key, 1);
    return true;
}
int Constants::GetLevelStars(int levelNumber) {
    return StoredSettings::GetInt(levelStarPrefs + std::to_string(levelNumber), 0);
}
int Constants::setLevelStars(int levelNumber, int stars) {
    // Kept as it has always behaved: it reads, with the capped count as its default, and
    // stores nothing.
    return StoredSettings::GetInt(levelStarPrefs + std::to_string(levelNumber), std::min(stars, totalStars));
}
int Constants::playerXP() {
    return StoredSettings::GetInt("playerXP", 10);
}
void Constants::SetPlayerXP(int add) {
    StoredSettings::SetInt("playerXP", StoredSettings::GetInt("playerXP", 0) + add);
}
// Returns the index of the last threshold that the experience reaches, which relies on the table
// being in ascending order. With 10 points, thresholds 0 and 10 are reached, so the level is 1;
// with 5000000 it is 11. Negative experience reaches none and gives -1.
int Constants::playerLevel() {
    int xp = playerXP();
    int level = -1;
    for (int i = 0; i < static_cast<int>(playerLevelExperience.size()); ++i)
        if (playerLevelExperience[i] <= xp) level = i;
    return level;
}
// The argument is a level, an index into the threshold table, and not a number of points.
bool Constants::isXpReached(int xplevel) {
    return isUnLockAll() || playerLevel() >= xplevel;
}

// Takes a snapshot of the settings, lets the layout editor save, and writes the snapshot back over
// what that changed. As the getters supply defaults, running it on an empty store turns some of
// them into stored values, such as a volume of 1.
void Constants::DeletePrefs() {
    const int quality = QualitySelector::QualityLevel();
    // Consent that was never asked for must stay unasked: only a stored answer is written back.
    const bool consentStored = StoredSettings::HasKey("isConsentYes");
    // The fallback of 1 never reaches the store, because the write below happens only if the key
    // existed. A stored -1 comes back as -1.
    const int consent = StoredSettings::GetInt("isConsentYes", 1);
    const bool rated = StoredSettings::GetInt("isRated", 0) == 1;
    // During the tutorial act this reads false whatever is stored, and that false is what gets
    // written back.
    const bool tutorialComplete = IsTutorialComplete();
    const int actsCompleted = TotalActsCompleted();
    const int positionChanged = StoredSettings::GetInt("IsPositionChanged", 0);
    const int laugh = LaughAbilityCount();
    const int throwCount = ThrowAbilityCount();
    const int shock = ShockAbilityCount();
    const bool playedOnce = PlayedGameOnce();
    const float volume = Volume();
    const float sensitivity = Sensitivity();
    const int act = CurrentActPlaying();

    // Has to stay between the reads above and the writes below. Saving the layout touches
    // IsPositionChanged, and the later write restores the value from before.
    if (auto* editor = UICustomization::Instance()) editor->SaveData();

    SetCurrentActPlaying(act);
    SetVolume(volume);
    SetSensitivity(sensitivity);
    StoredSettings::SetInt("IsPositionChanged", positionChanged);
    SetLaughAbilityCount(laugh);
    SetThrowAbilityCount(throwCount);
    SetShockAbilityCount(shock);
    SetTotalActsCompleted(actsCompleted);
    SetIsTutorialComplete(tutorialComplete);
    StoredSettings::SetInt("isRated", rated ? 1 : 0);
    if (consentStored) StoredSettings::SetInt("isConsentYes", consent);
    QualitySelector::QualityLevel(quality);
    SetPlayedGameOnce(playedOnce);
}

namespace {
// One row per ability. Keeping the button and the setter as pointers lets a single piece of code
// in DispatchReward serve every row.
struct AbilityReward {
    const char* id;
    // A pointer to a data member, not to an object, so the table can be constant and exist before
    // any game manager does. It is applied to the live manager when a reward arrives.
    engine::Handle<engine::GameObject> Vrex_GameManager::*button;
    void (*store)(int);
    const char* heading;
    const char* text;
};

// The ids are the reward names passed in by the ad callback. They lack the trailing underscore of
// the store keys, so the two are not interchangeable.
const AbilityReward abilityRewards[] = {
    {"LaughAbilityCount", &Vrex_GameManager::laughButton, &Constants::SetLaughAbilityCount,
     "Laugh Ability Count!", "Laugh Ability Count is reset."},
    {"FreezeAbilityCount", &Vrex_GameManager::freezeButton, &Constants::SetFreezeAbilityCount,
     "Freeze Ability Count!", "Freeze Ability Count is reset."},
    {"ShockAbilityCount", &Vrex_GameManager::shockButton, &Constants::SetShockAbilityCount,
     "Shock Ability Count!", "Shock Ability Count is reset."},
    {"ThrowAbilityCount", &Vrex_GameManager::throwButton, &Constants::SetThrowAbilityCount,
     "Throw Ability Count!", "Throw Ability Count is reset."},
};

// Without a popup instance this does nothing, and the caller's other work still stands.
void ShowPopup(const char* name, const std::string& heading, const std::string& text) {
    if (auto* popup = GenericPopup::Instance()) popup->ShowPopup(name, heading, text, false);
}

// Ids are compared exactly, including case, and at most one branch acts. An id that matches none
// falls through without a log line or popup.
void DispatchReward(const std::string& id) {
    static const char* const logOnly[] = {"Levels",       "Double",       "Ammo",
                                          "PrimaryOne",   "SecondaryOne", "PrimaryTwo",
                                          "SecondaryTwo", "Continue",     "Cash"};
    if (id == "MoreBullets") {
        engine::Log::Info("Video Complete" + id);
        if (auto* box = BulletManager::Instance()) box->OnVideoComplete();
        return;
    }
    for (const char* known : logOnly)
        if (id == known) {
            engine::Log::Info("Video Complete" + id);
            return;
        }
    if (id == "GiveHelp") {
        engine::Log::Info("Video Complete" + id);
        if (auto* help = HelpButtonManager::Instance()) help->HelpOnReward();
        return;
    }
    for (const AbilityReward& reward : abilityRewards) {
        if (id != reward.id) continue;
        // Sets the charge to 1 instead of adding one, so a count of 4 would also become 1. It runs
        // before the lookups below, so the charge is stored even when there is no manager, button
        // or timer.
        reward.store(1);
        if (auto* manager = Vrex_GameManager::Instance())
            if (auto* button = (manager->*reward.button).Get())
                if (auto* timer = button->GetComponent<AbilityTimer>()) timer->ResetCooldown();
        ShowPopup("complete", reward.heading, reward.text);
        return;
    }
    if (id == "ReviveActPlayer") {
        if (auto* manager = Vrex_GameManager::Instance()) manager->OnReviveActPlayerSuccessful();
        ShowPopup("complete", "Revived!", "You are Revived! Be fast and run away before they catch you!");
    }
}
} // namespace

// The amount is ignored, since the id alone decides the reward. The time scale is restored for
// unknown ids too, so an unmatched id does not leave the game paused.
void Constants::RewardedAd(const std::string& _rewardType, int /*_reward*/) {
    DispatchReward(_rewardType);
    // The ad paused the game.
    engine::Time::SetTimeScale(1);
}

void Constants::RewardedAdFailedShow(const std::string& _rewardType, int /*_reward*/, bool UserClosedAd) {
    static const char* const withPopup[] = {"cash",
                                            "GiveHelp",
                                            "LaughAbilityCount",
                                            "FreezeAbilityCount",
                                            "ShockAbilityCount",
                                            "ThrowAbilityCount",
                                            "ReviveActPlayer"};
    for (const char* id : withPopup)
        if (_rewardType == id) {
            // The flag picks the text: true asks the player to watch the whole ad, false says that
            // no ad is available.
            ShowPopup("fail", "Oops",
                      UserClosedAd ? "Watch complete Ad To Get Reward" : "Ads Not Avaiable Try Again Later");
            // A break and not a return, because the time scale below must be restored whether or
            // not a popup was shown.
            break;
        }
    engine::Time::SetTimeScale(1);
}

VREX_REFLECT(Constants) {
    t.Base<engine::Behaviour>();
}
