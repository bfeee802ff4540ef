/*
 * Checks the stored-settings accessors, the write-back in DeletePrefs and the handling of rewarded
 * ads. The accessor tests compare each method with the raw keys in StoredSettings, so they pin the
 * key names and write rules as well as the values. The ad tests build a RewardScene with popups, a
 * game manager, ability timers and a dead player, then call Constants and look at what changed in
 * the store, the scene, the log and the time scale. Each test first creates a FrameworkFixture, as
 * the store and the component instances are shared state.
 */
#include "framework/constants.h"

#include "antagonists/ability_timer.h"
#include "engine/core/time.h"
#include "flow/generic_popup.h"
#include "flow/help_button_manager.h"
#include "flow/ui_customization.h"
#include "framework/framework_test_support.h"
#include "framework/vrex_game_manager.h"
#include "player/health_manager.h"
#include "world/bullet_manager.h"

#include <gtest/gtest.h>

#include <functional>
#include <variant>

using engine::StoredSettings;

namespace {
using Reader = std::function<std::variant<int, float, bool>()>;
// One row of the table below: a label for failure messages, the key that must stay absent, the
// call to make and the value it should return.
struct DefaultCase {
    const char* accessor;
    const char* key;
    // The variant lets int, float and bool accessors share one table. Two variants are equal only
    // if they hold the same type, so an accessor that returned int 0 in place of false would fail.
    Reader read;
    std::variant<int, float, bool> expected;
};
} // namespace

TEST(Constants, EveryAccessorReadsItsDefaultFromAFreshStoreAndWritesNothing) {
    FrameworkFixture f;
    // A few values are derived instead of being plain defaults. The player level is 1 because the
    // default 10 points reach the thresholds 0 and 10. Level 0 is open without a key, while level
    // 2 is locked without one.
    const DefaultCase cases[] = {
        {"CurrentActPlaying", "Act_no_", [] { return Constants::CurrentActPlaying(); }, 0},
        {"TotalActsCompleted", "Act_no_total", [] { return Constants::TotalActsCompleted(); }, 0},
        {"IsTutorialComplete", "isTutorialComplete", [] { return Constants::IsTutorialComplete(); }, false},
        {"GetObjectiveStatus", "ObjectiveStatus_1_2", [] { return Constants::GetObjectiveStatus(1, 2); },
         false},
        {"GetCutSceneStatus", "cutScene_1_3", [] { return Constants::GetCutSceneStatus(3, 1); }, true},
        {"LaughAbilityCount", "LaughAbilityCount_", [] { return Constants::LaughAbilityCount(); }, 1},
        {"FreezeAbilityCount", "FreezeAbilityCount_", [] { return Constants::FreezeAbilityCount(); }, 1},
        {"ShockAbilityCount", "ShockAbilityCount_", [] { return Constants::ShockAbilityCount(); }, 1},
        {"ThrowAbilityCount", "ThrowAbilityCount_", [] { return Constants::ThrowAbilityCount(); }, 1},
        {"Volume", "Volume", [] { return Constants::Volume(); }, 1.0f},
        {"Sensitivity", "Sensitivity", [] { return Constants::Sensitivity(); }, 2.0f},
        {"PlayerDeadCount", "PlayerDeadCount_", [] { return Constants::PlayerDeadCount(); }, 0},
        {"PlayedGameOnce", "playedGameOnce", [] { return Constants::PlayedGameOnce(); }, false},
        {"IsElectricBoxUnlocked", "isElectricBoxUnlocked", [] { return Constants::IsElectricBoxUnlocked(); },
         false},
        {"Coins", "Coins", [] { return Constants::Coins(); }, 100},
        {"DifficultyLevel", "DifficultyLevel_", [] { return Constants::DifficultyLevel(); }, 1},
        {"isUnLockAll", "UnllockAll", [] { return Constants::isUnLockAll(); }, false},
        {"isLevelLocked(0)", "Level0", [] { return Constants::isLevelLocked(0); }, false},
        {"isLevelLocked(2)", "Level2", [] { return Constants::isLevelLocked(2); }, true},
        {"GetLevelStars", "star4", [] { return Constants::GetLevelStars(4); }, 0},
        {"setLevelStars", "star4", [] { return Constants::setLevelStars(4, 7); }, 3},
        {"playerXP", "playerXP", [] { return Constants::playerXP(); }, 10},
        {"playerLevel", "playerXP", [] { return Constants::playerLevel(); }, 1},
    };
    for (const DefaultCase& c : cases) {
        // The store is emptied for every row, because several rows share a key and none may see
        // what an earlier one left.
        StoredSettings::DeleteAll();
        EXPECT_EQ(c.read(), c.expected) << c.accessor;
        EXPECT_FALSE(StoredSettings::HasKey(c.key)) << c.accessor << " wrote to the store";
    }
}

TEST(Constants, AccessorsStoreUnderTheirKeysWithTheirWriteRules) {
    FrameworkFixture f;
    Constants::SetCurrentActPlaying(2);
    // The fallback of 99 is a value the test never stores. If the setter used another key, the
    // read would return 99 and not a believable number.
    EXPECT_EQ(StoredSettings::GetInt("Act_no_", 99), 2);

    Constants::SetTotalActsCompleted(3);
    // The smaller total must be ignored, so the 3 from the line before remains.
    Constants::SetTotalActsCompleted(2);
    EXPECT_EQ(StoredSettings::GetInt("Act_no_total"), 3);

    // Negative counts are stored as 0. Reading them back with a fallback of 99 tells a stored 0
    // from a key that was never written.
    Constants::SetShockAbilityCount(-2);
    EXPECT_EQ(StoredSettings::GetInt("ShockAbilityCount_", 99), 0);
    Constants::SetLaughAbilityCount(4);
    Constants::SetFreezeAbilityCount(-1);
    Constants::SetThrowAbilityCount(2);
    EXPECT_EQ(StoredSettings::GetInt("LaughAbilityCount_"), 4);
    EXPECT_EQ(StoredSettings::GetInt("FreezeAbilityCount_", 99), 0);
    EXPECT_EQ(StoredSettings::GetInt("ThrowAbilityCount_"), 2);
    Constants::SetPlayerDeadCount(-5);
    Constants::SetCoins(-1);
    Constants::SetDifficultyLevel(-3);
    EXPECT_EQ(StoredSettings::GetInt("PlayerDeadCount_", 99), 0);
    EXPECT_EQ(StoredSettings::GetInt("Coins", 99), 0);
    EXPECT_EQ(StoredSettings::GetInt("DifficultyLevel_", 99), 0);

    // Written directly to put a status other than 1 in the store: 2 is non-zero but does not count
    // as complete.
    StoredSettings::SetInt("ObjectiveStatus_1_4", 2);
    EXPECT_FALSE(Constants::GetObjectiveStatus(1, 4));
    Constants::SetObjectiveStatus(1, 4, 1);
    EXPECT_TRUE(Constants::GetObjectiveStatus(1, 4));

    // The key puts the act first although the arguments put the cut-scene first.
    Constants::SetCutSceneStatus(5, 2);
    EXPECT_EQ(StoredSettings::GetInt("cutScene_2_5"), 1);
    EXPECT_FALSE(Constants::GetCutSceneStatus(5, 2));

    // The box starts unlocked, so passing false has something it could undo, and it must not.
    StoredSettings::SetInt("isElectricBoxUnlocked", 1);
    Constants::SetIsElectricBoxUnlocked(false);
    EXPECT_TRUE(Constants::IsElectricBoxUnlocked());

    Constants::SetVolume(0.25f);
    Constants::SetSensitivity(3.5f);
    Constants::SetPlayedGameOnce(true);
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("Volume"), 0.25f);
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("Sensitivity"), 3.5f);
    EXPECT_EQ(StoredSettings::GetInt("playedGameOnce"), 1);

    // 5000000 is the last of the twelve thresholds, at index 11, so this is the highest level the
    // table can give.
    Constants::SetPlayerXP(5000000);
    EXPECT_EQ(Constants::playerLevel(), 11);
    EXPECT_TRUE(Constants::isXpReached(11));
    // Finishing level 1 opens level 2. The second call finds Level2 already set and returns false,
    // and the level stays open.
    EXPECT_TRUE(Constants::UnlockNextLevel(1));
    EXPECT_FALSE(Constants::UnlockNextLevel(1));
    EXPECT_FALSE(Constants::isLevelLocked(2));
}

TEST(Constants, TutorialReadsFalseDuringTheTutorialActAndDeletePrefsStoresThat) {
    FrameworkFixture f;
    // A stored 1 together with act -1 separates the two conditions: the flag says complete, yet
    // the accessor must say no.
    StoredSettings::SetInt("Act_no_", -1);
    StoredSettings::SetInt("isTutorialComplete", 1);
    EXPECT_FALSE(Constants::IsTutorialComplete());
    Constants::DeletePrefs();
    // DeletePrefs read the flag through the accessor while act -1 was set, so the 1 stored above
    // has become 0.
    EXPECT_EQ(StoredSettings::GetInt("isTutorialComplete", 99), 0);
    // The act has to leave -1 first; otherwise the accessor would return false even after the flag
    // is stored as true.
    StoredSettings::SetInt("Act_no_", 0);
    Constants::SetIsTutorialComplete(true);
    EXPECT_TRUE(Constants::IsTutorialComplete());
}

TEST(Constants, DeletePrefsOnAnEmptyStoreWritesDefaultsButNoConsentAndNoFreezeCharge) {
    FrameworkFixture f;
    Constants::DeletePrefs();
    // Fallbacks of 99 are used where the expected value is 0, so that a key that was never written
    // cannot pass for a stored 0.
    EXPECT_EQ(StoredSettings::GetInt("IsPositionChanged", 99), 0);
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("Volume"), 1.0f);
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("Sensitivity"), 2.0f);
    EXPECT_EQ(StoredSettings::GetInt("LaughAbilityCount_"), 1);
    EXPECT_EQ(StoredSettings::GetInt("ThrowAbilityCount_"), 1);
    EXPECT_EQ(StoredSettings::GetInt("ShockAbilityCount_"), 1);
    // Neither of these two keys gets a default written: the freeze count takes no part in the
    // write-back, and consent is written only if an answer existed.
    EXPECT_FALSE(StoredSettings::HasKey("FreezeAbilityCount_"));
    EXPECT_FALSE(StoredSettings::HasKey("isConsentYes"));
    EXPECT_EQ(StoredSettings::GetInt("isRated", 99), 0);
}

TEST(Constants, DeletePrefsKeepsAStoredAnswerAndUndoesTheLayoutEditorsFlag) {
    FrameworkFixture f;
    // -1 differs from the fallback of 1 that DeletePrefs reads with, so finding it afterwards
    // proves that the stored answer was kept.
    StoredSettings::SetInt("isConsentYes", -1);
    // 0 differs from the default of 1, so a default written over this count would show.
    StoredSettings::SetInt("FreezeAbilityCount_", 0);
    // Creating the component is enough, because DeletePrefs finds the editor through
    // UICustomization::Instance(). The pointer itself is not needed.
    auto* editor = engine::GameObject::Create("Editor")->AddComponent<UICustomization>();
    (void)editor;
    Constants::DeletePrefs();
    EXPECT_EQ(StoredSettings::GetInt("isConsentYes"), -1);
    EXPECT_EQ(StoredSettings::GetInt("FreezeAbilityCount_", 99), 0);
    // The key was absent when the snapshot was taken, so 0 is written back after the editor has
    // saved its layout.
    EXPECT_EQ(StoredSettings::GetInt("IsPositionChanged", 99), 0);
}

namespace {
// Everything a reward can reach from the game manager, built in the constructor. The members are
// plain pointers into engine objects, and the struct frees nothing itself, so it must be created
// after the fixture and used within the same test.
struct RewardScene {
    GenericPopup* popup;
    Vrex_GameManager* manager;
    // The index follows the buttons array in the constructor: 0 laugh, 1 freeze, 2 shock, 3 throw.
    // The timer column in the ability test relies on this order.
    AbilityTimer* timers[4];
    HealthManager* health = nullptr;
    RewardScene() {
        auto* ui = engine::GameObject::Create("Popups");
        popup = ui->AddComponent<GenericPopup>();
        // The two names must match those that Constants passes to ShowPopup, complete for a reward
        // and fail for an ad that was not shown.
        popup->popups.resize(2);
        popup->popups[0].popupName = "complete";
        popup->popups[1].popupName = "fail";
        manager = engine::GameObject::Create("GameManager")->AddComponent<Vrex_GameManager>();
        engine::Handle<engine::GameObject>* buttons[] = {&manager->laughButton, &manager->freezeButton,
                                                         &manager->shockButton, &manager->throwButton};
        // Each ability gets its own object, and the manager's handle is pointed at it. A reward
        // thus travels from handle to object to AbilityTimer, as it does in DispatchReward.
        for (int i = 0; i < 4; ++i) {
            auto* go = engine::GameObject::Create("Ability" + std::to_string(i));
            timers[i] = go->AddComponent<AbilityTimer>();
            buttons[i]->Reset(go);
        }
        auto* body = engine::GameObject::Create("Player");
        health = body->AddComponent<HealthManager>();
        manager->Player.Reset(body);
        manager->healthManager.Reset(health);
        // The player starts dead with no health, so a revival is visible as a change from 0 to
        // 100.
        health->Health = 0;
        health->isDead = true;
    }
};
} // namespace

TEST(Constants, AbilityRewardsStoreTheChargeRefillTheirButtonAndShowComplete) {
    FrameworkFixture f;
    RewardScene scene;
    const struct {
        const char* id;
        int timer;
        const char* key;
        const char* heading;
        const char* text;
    } cases[] = {
        {"LaughAbilityCount", 0, "LaughAbilityCount_", "Laugh Ability Count!",
         "Laugh Ability Count is reset."},
        {"FreezeAbilityCount", 1, "FreezeAbilityCount_", "Freeze Ability Count!",
         "Freeze Ability Count is reset."},
        {"ShockAbilityCount", 2, "ShockAbilityCount_", "Shock Ability Count!",
         "Shock Ability Count is reset."},
        {"ThrowAbilityCount", 3, "ThrowAbilityCount_", "Throw Ability Count!",
         "Throw Ability Count is reset."},
    };
    for (const auto& c : cases) {
        // The stored count, the timer's count and the time scale are all set to 0 first, so each 1
        // checked below must come from this RewardedAd call.
        StoredSettings::SetInt(c.key, 0);
        engine::Time::SetTimeScale(0);
        scene.timers[c.timer]->abilityCount = 0;
        Constants::RewardedAd(c.id, 0);
        EXPECT_EQ(StoredSettings::GetInt(c.key), 1) << c.id;
        EXPECT_EQ(scene.timers[c.timer]->abilityCount, 1) << c.id;
        EXPECT_EQ(scene.popup->shownName, "complete");
        // Heading and text differ from one ability to the next, so they show that this reward
        // raised the popup and not the one before it.
        EXPECT_EQ(scene.popup->heading, c.heading);
        EXPECT_EQ(scene.popup->description, c.text);
        EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
    }
}

TEST(Constants, OtherRewardsLogCallTheirReceiverAndShowNoPopup) {
    FrameworkFixture f;
    RewardScene scene;
    auto* help = engine::GameObject::Create("Help")->AddComponent<HelpButtonManager>();
    help->helpButton.Reset(engine::GameObject::Create("HelpButton"));
    auto* box = engine::GameObject::Create("Box")->AddComponent<BulletManager>();
    auto* ad = engine::GameObject::Create("AdsBox");
    // The box needs an object to hide: after the reward, the check below expects it to be
    // inactive.
    box->AdsBox.Reset(ad);

    Constants::RewardedAd("MoreBullets", 0);
    EXPECT_TRUE(f.log.Contains("Video CompleteMoreBullets"));
    EXPECT_TRUE(f.log.Contains("OnVideoComplete"));
    EXPECT_FALSE(ad->ActiveSelf());
    Constants::RewardedAd("GiveHelp", 0);
    EXPECT_FALSE(help->helpButton.Get()->ActiveSelf()) << "the paid hint has begun";
    Constants::RewardedAd("Cash", 0);
    EXPECT_TRUE(f.log.Contains("Video CompleteCash"));
    // Three rewards have run by now without raising a popup. This check must come before the
    // revive below, which does raise one.
    EXPECT_EQ(scene.popup->shownName, "");

    engine::Time::SetTimeScale(0);
    // Matches no branch, so nothing is logged, but the time scale still returns to 1.
    Constants::RewardedAd("cash", 0); // ids are case-sensitive
    EXPECT_FALSE(f.log.Contains("Video Completecash"));
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    Constants::RewardedAd("ReviveActPlayer", 0);
    // The dead player from the scene is reached through the manager's handles, and its health goes
    // from 0 to 100.
    EXPECT_EQ(scene.health->Health, 100) << "revived";
    EXPECT_EQ(scene.popup->heading, "Revived!");
    EXPECT_EQ(scene.popup->description, "You are Revived! Be fast and run away before they catch you!");
}

TEST(Constants, FailedRewardsShowFailOnlyForTheirIds) {
    FrameworkFixture f;
    RewardScene scene;
    engine::Time::SetTimeScale(0);
    // MoreBullets is a valid reward but is not on the list of ids with a failure popup, so the
    // popup stays untouched. The time scale is restored all the same.
    Constants::RewardedAdFailedShow("MoreBullets", 0, true);
    EXPECT_EQ(scene.popup->shownName, "");
    EXPECT_EQ(engine::Time::TimeScale(), 1.0f);

    Constants::RewardedAdFailedShow("GiveHelp", 0, false);
    EXPECT_EQ(scene.popup->shownName, "fail");
    EXPECT_EQ(scene.popup->heading, "Oops");
    EXPECT_EQ(scene.popup->description, "Ads Not Avaiable Try Again Later");
    // Passing true for the closed-ad flag replaces the description left by the call before, which
    // passed false.
    Constants::RewardedAdFailedShow("cash", 0, true);
    EXPECT_EQ(scene.popup->description, "Watch complete Ad To Get Reward");
}
