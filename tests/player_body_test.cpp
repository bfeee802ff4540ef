// The player's body in the sample house, played from a script as a player would: walking,
// stairs and a steep ramp, a ladder, a drop that hurts, a vent, a cupboard and a pool.
#include "engine/animation/animator.h"
#include "engine/audio/audio_log.h"
#include "engine/core/scene.h"
#include "engine/render/particle_system.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "player/footsteps.h"
#include "player/health_manager.h"
#include "player/player_controller.h"
#include "tests/scenario_run.h"

#include <gtest/gtest.h>

#include <cstdio>

using namespace engine;
using namespace engine::testing;

namespace {

struct Moment {
    float time;
    Vector3 position;
    int state;
    float health;
    bool onLadder, inWater, grounded;
    std::string view;
    float speed, yaw;
    bool foam;
    // The body's animator parameters.
    bool crouch, running, jumping, turningRight, moveForward;
};

struct HouseRun : ScenarioRun {
    std::vector<Moment> moments;

    void Play(float seconds) {
        Start("GAMEPLAY", "house.txt");
        if (::testing::Test::HasFatalFailure()) return;
        PlayFor(seconds, [this](int i) {
            if (!pc) pc = f.rt->FindObjectOfType<PlayerController>();
            ASSERT_NE(pc, nullptr);
            auto* steps = pc->GetComponent<Footsteps>();
            auto* body = pc->gameObject().GetComponentInChildren<Animator>(true);
            ASSERT_NE(body, nullptr);
            moments.push_back({static_cast<float>(f.rt->unscaledTime), pc->transform().Position(), pc->state,
                               pc->GetComponent<HealthManager>()->Health, pc->onLadder, steps->inWater,
                               pc->grounded, UiTextView::Render(), pc->velMagnitude,
                               pc->transform().EulerAngles().y, pc->emiter.Get() != nullptr,
                               body->GetBool("Crouch"), body->GetBool("Run"), body->GetBool("isJumping"),
                               body->GetBool("TurningRight"), body->GetBool("MoveForward")});
            if (std::getenv("HOUSE_TRACE") && i % 10 == 0) {
                const Moment& m = moments.back();
                std::printf("%6.2f pos %6.2f %6.2f %6.2f state %d hp %5.1f ladder %d water %d ground %d\n",
                            m.time, m.position.x, m.position.y, m.position.z, m.state, m.health, m.onLadder,
                            m.inWater, m.grounded);
            }
        });
    }
    const Moment& At(float time) const {
        for (const Moment& m : moments)
            if (m.time >= time - 1e-4f) return m;
        return moments.back();
    }
};

} // namespace

// The scripted walk, data/demo/input/house.txt, checked step by step as the player sees it.
TEST(PlayerBody, TheHouseWalkStandsCrouchesWalksRunsJumpsSlidesClimbsFallsHidesCrawlsAndWades) {
    AudioLog::Current().Clear();
    HouseRun run;
    run.Play(37.0f);
    auto between = [&](float from, float to, auto pick) {
        float best = -1e9f;
        for (const Moment& m : run.moments)
            if (m.time >= from && m.time <= to) best = std::max(best, pick(m));
        return best;
    };

    // A jump on the spot: up by about a metre, and back down.
    EXPECT_GT(between(0.5f, 1.0f, [](const Moment& m) { return m.position.y; }), 1.9f);
    EXPECT_NEAR(run.At(1.3f).position.y, 1.0f, 0.05f);
    EXPECT_TRUE(run.At(0.7f).jumping) << "the body plays its jump";

    // Walking up the stairs onto the landing, 1.6 m up, and sliding down the steep ramp: faster
    // than any walk.
    EXPECT_NEAR(run.At(2.0f).speed, 4, 0.1f);
    EXPECT_TRUE(run.At(2.0f).moveForward);
    EXPECT_NEAR(run.At(3.2f).position.y, 2.6f, 0.05f);
    EXPECT_GT(between(3.2f, 3.8f, [](const Moment& m) { return m.speed; }), 6.0f) << "the slide";
    EXPECT_NEAR(run.At(4.0f).position.y, 1.0f, 0.05f);

    // Up the ladder onto the loft, 5 m above the floor, unhurt.
    EXPECT_TRUE(run.At(6.0f).onLadder);
    EXPECT_NEAR(run.At(9.0f).position.y, 6.0f, 0.05f);
    EXPECT_FALSE(run.At(9.0f).onLadder);
    EXPECT_EQ(run.At(12.0f).health, 100);

    // Crouched over the loft's edge: 5 m is above the crouching threshold of 4, and the fall
    // costs five health per metre.
    EXPECT_EQ(run.At(10.5f).state, 1);
    EXPECT_TRUE(run.At(10.5f).crouch) << "the body crouches too";
    EXPECT_TRUE(run.At(12.6f).jumping) << "airborne";
    float hurt = 100 - run.At(13.5f).health;
    EXPECT_NEAR(hurt, 5 * 4.8f, 2.0f);
    EXPECT_EQ(hurt, 100 - run.moments.back().health) << "hurt once";
    // The landing's two sounds: 0.5 then 0.4 loud, clips of the floor. (They may be the same
    // clip: the one picker also chose a crouching step in between.)
    std::vector<AudioLogEntry> landing;
    for (const AudioLogEntry& e : AudioLog::Current().Entries())
        if (e.event == AudioEvent::Start && e.time > 12.5 && e.time < 13.6 && e.source == "Player" &&
            (e.volume == 0.5f || e.volume == 0.4f))
            landing.push_back(e);
    ASSERT_GE(landing.size(), 2u);
    EXPECT_FLOAT_EQ(landing[0].volume, 0.5f);
    EXPECT_FLOAT_EQ(landing[1].volume, 0.4f);
    EXPECT_NEAR(landing[1].time - landing[0].time, 0.12, 0.021);
    EXPECT_EQ(landing[0].clip.rfind("step_wood", 0), 0u);

    // Standing again before the vent: "Crawl in" shows, and a second after the tap the player
    // lies inside, where neither the prone nor the crouch key stands up.
    EXPECT_EQ(run.At(14.5f).state, 0);
    EXPECT_EQ(run.At(14.5f).view.find("Crawl in"), std::string::npos);
    EXPECT_NE(run.At(16.8f).view.find("Crawl in"), std::string::npos);
    EXPECT_EQ(run.At(17.9f).state, 0);
    EXPECT_NEAR(run.At(18.3f).position.z, 26.5f, 0.05f);
    EXPECT_EQ(run.At(18.3f).state, 2);
    EXPECT_EQ(run.At(18.3f).view.find("Crawl in"), std::string::npos) << "out of the entry volume";
    EXPECT_EQ(run.At(20.5f).state, 2) << "the vent's ceiling forbids standing and crouching";
    EXPECT_NEAR(run.At(21.0f).speed, 1, 0.05f) << "crawling at the prone speed";
    EXPECT_NE(run.At(23.8f).view.find("Crawl out"), std::string::npos);
    EXPECT_NEAR(run.At(25.3f).position.z, 33.5f, 0.05f);
    EXPECT_EQ(run.At(25.3f).state, 2);
    EXPECT_EQ(run.At(25.9f).state, 0) << "outside, the prone key stands up";

    // Past the cupboard: "Hide" shows inside its volume only.
    EXPECT_NE(run.At(27.2f).view.find("Hide"), std::string::npos);
    EXPECT_EQ(run.At(28.8f).view.find("Hide"), std::string::npos);

    // Wading: at the water speed, with foam, standing whatever the crouch key says.
    EXPECT_TRUE(run.At(30.0f).inWater);
    EXPECT_NEAR(run.At(31.0f).speed, 2, 0.05f);
    EXPECT_TRUE(run.At(31.0f).foam);
    EXPECT_EQ(run.At(30.9f).state, 0);
    EXPECT_FALSE(run.At(33.0f).inWater);
    EXPECT_TRUE(run.At(33.5f).foam);
    EXPECT_FALSE(run.At(35.5f).foam) << "removed 2 s after leaving the water";

    // Running on the far side.
    EXPECT_NEAR(run.At(33.8f).speed, 7, 0.1f);
    EXPECT_TRUE(run.At(33.8f).running);

    // A look to the right turns the body, 2 degrees a frame at the stored sensitivity.
    EXPECT_NEAR(run.At(34.9f).yaw, 0, 0.01f);
    EXPECT_TRUE(run.At(35.2f).turningRight);
    EXPECT_NEAR(run.At(36.0f).yaw, 50, 2.1f);

    // Every surface sounded under its own tag.
    for (const char* prefix : {"step_wood", "step_ladder", "step_water"}) {
        int count = 0;
        for (const AudioLogEntry& e : AudioLog::Current().Entries())
            if (e.event == AudioEvent::Start && e.clip.rfind(prefix, 0) == 0) ++count;
        EXPECT_GE(count, 2) << prefix;
    }
    for (const LogEntry& e : run.f.log.Entries()) {
        if (e.level != LogLevel::Error) continue;
        EXPECT_TRUE(e.text.rfind("Config Error", 0) == 0 || e.text.rfind("Input Error", 0) == 0)
            << "only the missing configuration file may complain: " << e.text;
    }
}
