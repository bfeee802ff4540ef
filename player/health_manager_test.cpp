// The player's health on a real player: the killer's sequence, regeneration that never
// revives the dead, the overlay and the heart's beat.
#include "engine/animation/animation.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "player/camera_blood_effect.h"
#include "player/heart_beat.h"
#include "player/player_test_support.h"

#include <gtest/gtest.h>

using namespace player_testing;

namespace {
// The effect is added to the camera only here, so Awake is called by hand to look it up. With
// painStopTime at 0.1 the overlay's fade lasts one second.
struct HealthRig : PlayerRig {
    CameraBloodEffect* blood = nullptr;
    HealthRig() {
        blood = cam->gameObject().AddComponent<CameraBloodEffect>();
        hm->Awake();
        hm->maxPainAmount = 1;
        hm->painStopTime = 0.1f;
    }
};
} // namespace

TEST(HealthManager, AKillByHagwenOrBrumlokShowsItsKillCameraAndTheGameOverThreeSecondsLater) {
    for (int killerCode : {0, 1}) {
        HealthRig r;
        auto* hagwenCam = GameObject::Create("HagwenCam");
        auto* brumlokCam = GameObject::Create("BrumlokCam");
        // Both cameras start hidden, so an active one later can only have been shown by the death.
        hagwenCam->SetActive(false);
        brumlokCam->SetActive(false);
        r.hm->killCamEvill.Reset(hagwenCam);
        r.hm->killCamBrumlok.Reset(brumlokCam);
        r.hm->gameCamera.Reset(r.cam);
        // 100 - 99 leaves 1.0, above the 0.9 at which the frame step declares death; the further
        // 0.1 reaches it. A frame must run after each hit, as ApplyDamage does not decide death.
        r.hm->ApplyDamage(99, killerCode);
        r.f.Frames(1);
        EXPECT_FALSE(r.hm->isDead) << "1.0 left is alive";
        r.hm->ApplyDamage(0.1f, killerCode);
        r.f.Frames(1);
        EXPECT_TRUE(r.hm->isDead);
        EXPECT_EQ(r.hm->Health, 0);
        EXPECT_EQ((killerCode == 0 ? hagwenCam : brumlokCam)->ActiveSelf(), true);
        EXPECT_FALSE(r.cam->Enabled());
        EXPECT_TRUE(r.f.log.Contains(killerCode == 0 ? "Killed by hagwen" : "Killed by brumlok"));
        // Just past the three seconds that Die waits before ShowGameOver.
        r.f.Seconds(3.1f);
        EXPECT_TRUE(r.cam->Enabled()) << "the game over gives the cameras back";
    }
}

// A regeneration started by the killing blow must not lift a dead player's health: that
// would also let damage and heals act on the dead again.
TEST(HealthManager, RegenerationStopsAtDeath) {
    HealthRig r;
    r.hm->regeneration = true;
    r.hm->regenerationSpeed = 50;
    r.hm->timeWaitAfterDamage = 0.5f;
    r.hm->ApplyDamage(100, -1);
    // Had the regeneration gone on, it would have run for 1.5 s after its wait and added about 75.
    r.f.Seconds(2);
    EXPECT_TRUE(r.hm->isDead);
    EXPECT_EQ(r.hm->Health, 0);
    // Health at 0 closes ApplyHeal, so the dead player stays at 0.
    r.hm->ApplyHeal(20);
    EXPECT_EQ(r.hm->Health, 0);
}

TEST(HealthManager, RegenerationRisesAfterTheWaitAndStopsJustAboveItsCeiling) {
    HealthRig r;
    r.hm->regeneration = true;
    r.hm->regenerationSpeed = 10;
    r.hm->timeWaitAfterDamage = 1;
    r.hm->ApplyDamage(20, -1);
    r.f.Seconds(0.9f);
    EXPECT_EQ(r.hm->Health, 80);
    // By now 2.9 s have passed since the wait ended, worth 29 points at 10 a second, while 20 are
    // enough to reach 100. The upper bound allows for the one frame's gain past the ceiling.
    r.f.Seconds(3);
    EXPECT_GT(r.hm->Health, 100);
    EXPECT_LT(r.hm->Health, 100.5f);
}

TEST(HealthManager, HitsRaiseTheOverlayUntilLowHealthMaxesItAndHealingFadesIt) {
    HealthRig r;
    r.hm->ApplyDamage(10, -1);
    r.hm->ApplyDamage(10, -1);
    EXPECT_NEAR(r.blood->bloodAmount, 0.2f, 1e-5);
    r.f.Seconds(1.9f);
    EXPECT_NEAR(r.blood->bloodAmount, 0.2f, 1e-5) << "the fade waits 2 s after the last hit";
    // 3.1 s after the hits the 2 s wait and the 1 s fade are both over.
    r.f.Seconds(1.2f);
    EXPECT_EQ(r.blood->bloodAmount, 0);
    // Health goes from 80 to 10, under the limit of 15. ApplyDamage enters low health itself, so
    // the checks need no frame in between.
    r.hm->ApplyDamage(70, -1);
    EXPECT_EQ(r.blood->bloodAmount, 1);
    EXPECT_TRUE(r.hm->lowHealthMode);
    r.hm->ApplyHeal(50);
    // Leaving low health is the frame step's work, so one frame must pass before the mode clears
    // and the fade's wait begins.
    r.f.Frames(1);
    EXPECT_FALSE(r.hm->lowHealthMode);
    r.f.Seconds(3.5f);
    EXPECT_EQ(r.blood->bloodAmount, 0);
}

TEST(HeartBeat, BeatsFasterAsTheShownHealthFalls) {
    HealthRig r;
    auto* heart = GameObject::Create("Heart");
    auto* anim = heart->AddComponent<engine::Animation>();
    anim->AddClip(engine::AnimationClip::Create("Beat", 1), "Beat");
    auto* label = GameObject::Create("Number")->AddComponent<engine::Text>();
    auto* beat = heart->AddComponent<HeartBeat>();
    beat->m_animation.Reset(heart);
    beat->healthText.Reset(label);
    beat->heartAnimation = "Beat";
    // Highest threshold first, as Update expects: 40 meets only the 50 entry, 20 meets both and
    // takes the last.
    beat->heartBeatSpeeds = {{50, 1.5f}, {25, 2.5f}};
    struct Case {
        const char* shown;
        float speed;
    };
    // All cases share one heart, so 60 after 20 also shows that the speed returns to normal. 50 is
    // the edge: a number equal to the first threshold still beats at the normal speed.
    for (Case c : {Case{"40", 1.5f}, Case{"20", 2.5f}, Case{"60", 1}, Case{"50", 1}}) {
        label->SetText(c.shown);
        r.f.Frames(1);
        EXPECT_FLOAT_EQ(anim->State("Beat")->speed, c.speed) << c.shown;
    }
}
