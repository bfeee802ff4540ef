/*
 * Drives the chest through a full wait, a collection, a restart and damaged settings, using a
 * clock that moves only when the test turns it. Time therefore has two sources: Advance moves the
 * date the chest compares, while the fixture's Seconds lets the coroutine wake and look at it. A
 * change of date shows on screen only after both have been used, or after the chest is made anew.
 */
#include "engine/core/date_time.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "flow/chest_by_time.h"

#include <gtest/gtest.h>

using engine::DateTime;
using engine::GameObject;
using engine::StoredSettings;
using engine::testing::SceneFixture;

namespace {
// A chest of 30 hours on a clock the test turns.
struct Chest {
    SceneFixture f;
    ChestByTime* chest = nullptr;
    GameObject* locked = nullptr;
    GameObject* unlocked = nullptr;
    engine::Text* info = nullptr;
    engine::Text* hours = nullptr;
    DateTime now = *DateTime::FromLocal(2026, 3, 1, 12, 0, 0);
    // The holder stays inactive until the fields are filled, because Awake reads the clock and
    // timeInHours as soon as it is activated. The minute, second and cash texts are left unset,
    // which SetText tolerates. The clock captures this, so a Chest must stay where it was built.
    void Make() {
        locked = GameObject::Create("Locked");
        unlocked = GameObject::Create("Unlocked");
        info = GameObject::Create("Info")->AddComponent<engine::Text>();
        hours = GameObject::Create("Hours")->AddComponent<engine::Text>();
        GameObject* holder = GameObject::Create("Chest");
        holder->SetActive(false);
        chest = holder->AddComponent<ChestByTime>();
        chest->clock = [this] { return now; };
        chest->rewardCash = 50;
        chest->timeInHours = 30;
        chest->lockedObject.Reset(locked);
        chest->unlockedObject.Reset(unlocked);
        chest->chestInfo.Reset(info);
        chest->hours.Reset(hours);
        holder->SetActive(true);
    }
    void Advance(long long seconds) { now = *DateTime::FromBinary(now.ToBinary() + seconds * 10'000'000LL); }
};
} // namespace

// The countdown counts the day in its hours, goes down each real second, and unlocks.
TEST(ChestByTime, CountsDownWithTheDaysCountedThenUnlocks) {
    Chest c;
    c.Make();
    EXPECT_EQ(c.info->GetText(), "Get 50 cash in 30 : 0 : 0 .");
    EXPECT_EQ(c.hours->GetText(), "30");
    EXPECT_TRUE(c.locked->ActiveSelf());
    EXPECT_FALSE(c.unlocked->ActiveSelf());
    const std::string stored = StoredSettings::GetString("UnlockChestTime", "");
    EXPECT_EQ(stored.front(), '-') << "the binary date with its local-time mark";
    c.Advance(5 * 3600 + 61);
    // Slightly more than the one-second wait, so Timer checks again. Of 108000 s, 18061 have gone,
    // and the remaining 89939 read 24 : 58 : 59.
    c.f.Seconds(1.05f);
    EXPECT_EQ(c.info->GetText(), "Get 50 cash in 24 : 58 : 59 .");
    // 90000 s is 61 more than what was left, so the target now lies in the past.
    c.Advance(25 * 3600);
    c.f.Seconds(1.05f);
    EXPECT_FALSE(c.locked->ActiveSelf());
    EXPECT_TRUE(c.unlocked->ActiveSelf());
    EXPECT_EQ(c.info->GetText(), "Get 50 cash Now.");
    // Collecting starts the next wait; nothing is credited.
    c.chest->GetReward();
    EXPECT_TRUE(c.f.log.Contains("Add Cash Here. Cash To Add is = 50"));
    EXPECT_TRUE(c.locked->ActiveSelf());
    EXPECT_EQ(c.info->GetText(), "Get 50 cash in 30 : 0 : 0 .");
    // The clock has moved on since the first wait was stored, so the same 30 hours end at another
    // moment.
    EXPECT_NE(StoredSettings::GetString("UnlockChestTime", ""), stored);
}

// The unlock moment is kept across launches; a damaged one gives a fresh wait, not a crash.
TEST(ChestByTime, TheStoredMomentSurvivesARestartAndADamagedOneIsReplaced) {
    Chest c;
    c.Make();
    c.f.Restart();
    c.Advance(31 * 3600);
    c.Make();
    EXPECT_TRUE(c.unlocked->ActiveSelf()) << "unlocked while the game was closed";
    // "soon" and "-1x" fail in the number parsing, but "123" is a whole number, so its refusal has
    // to come from FromBinary.
    for (const char* bad : {"soon", "", "123", "-1x"}) {
        c.f.Restart();
        StoredSettings::SetString("UnlockChestTime", bad);
        c.Make();
        EXPECT_TRUE(c.f.log.Contains("is not a moment")) << bad;
        EXPECT_EQ(c.info->GetText(), "Get 50 cash in 30 : 0 : 0 .") << bad;
        EXPECT_NE(StoredSettings::GetString("UnlockChestTime", ""), bad);
    }
}
