// Footsteps by surface, posture and speed, on a real mover.
#include "player/player_test_support.h"

using namespace player_testing;

namespace {
// The interval is the gap between the last two starts and stays 0 with fewer than two; the volume
// is that of the last start, the clip that of the first.
struct Heard {
    int count = 0;
    float volume = 0;
    std::string first;
    double interval = 0;
};
// The steps started while the keys are held for three seconds, after the walk has settled.
Heard Steps(PlayerRig& rig, const std::vector<KeyCode>& keys) {
    for (KeyCode k : keys)
        rig.Press(k);
    rig.f.Seconds(1.0f);
    // Drops the steps of the settling second, so the counts cover the three seconds that follow.
    engine::AudioLog::Current().Clear();
    rig.f.Seconds(3.0f);
    for (KeyCode k : keys)
        rig.Release(k);
    Heard h;
    double last = -1;
    for (auto& e : engine::AudioLog::Current().Entries()) {
        // Stops and the sounds of other sources share the log and would spoil the count and the
        // interval.
        if (e.event != engine::AudioEvent::Start || e.source != "Player") continue;
        if (h.count == 0) h.first = e.clip;
        if (last >= 0) h.interval = e.time - last;
        last = e.time;
        h.volume = e.volume;
        ++h.count;
    }
    return h;
}
} // namespace

TEST(Footsteps, StepsByPostureAndSpeedBand) {
    struct Case {
        const char* what;
        std::vector<KeyCode> posture, keys;
        float crouchSpeed;
        int minimum, maximum;
        float volume, interval;
    };
    // The counts follow from the three-second window: 3 / 0.75 gives 4 steps and 3 / 0.3 gives 10,
    // with room for one more or less at the edges. The crouch speeds 3.4 and 3.6 lie on either
    // side of the band's end, 4 - 0.5 = 3.5. The silent rows leave volume and interval at 0, which
    // the loop does not compare.
    const std::vector<Case> cases = {
        {"walking at 4: every 0.75 s", {}, {KeyCode::W}, 2, 4, 5, 0.2f, 0.75f},
        {"running at 7: every 0.3 s", {}, {KeyCode::LeftShift, KeyCode::W}, 2, 9, 11, 0.3f, 0.3f},
        {"crouching at 2, within 1.5 to 3.5", {KeyCode::C}, {KeyCode::W}, 2, 4, 5, 0.1f, 0.75f},
        {"crouching at 3.4, under walk - 0.5", {KeyCode::C}, {KeyCode::W}, 3.4f, 4, 5, 0.1f, 0.75f},
        {"crouching at 3.6: the crouch band ends at walk - 0.5",
         {KeyCode::C},
         {KeyCode::W},
         3.6f,
         0,
         0,
         0,
         0},
        {"standing at 2 with the zoom key: below the walk band",
         {},
         {KeyCode::Mouse1, KeyCode::W},
         2,
         0,
         0,
         0,
         0},
        {"prone: silent", {KeyCode::Z}, {KeyCode::W}, 2, 0, 0, 0, 0},
        {"standing still: silent", {}, {}, 2, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        PlayerRig rig;
        rig.pc->crouchSpeed = c.crouchSpeed;
        for (KeyCode k : c.posture)
            rig.Tap(k);
        // The posture gets time to take effect before the movement keys go down.
        rig.f.Seconds(0.6f);
        Heard h = Steps(rig, c.keys);
        EXPECT_GE(h.count, c.minimum) << c.what;
        EXPECT_LE(h.count, c.maximum) << c.what;
        // A silent case has no volume, interval or clip to check.
        if (h.count == 0) continue;
        EXPECT_FLOAT_EQ(h.volume, c.volume) << c.what;
        // The next step starts at the first contact after the wait: a frame or two later.
        EXPECT_NEAR(h.interval, c.interval + 0.02, 0.021) << c.what;
        // Searching backwards from position 0 can match only at the start, so a result of 0 means
        // the clip name begins with the prefix.
        EXPECT_EQ(h.first.rfind("wood", 0), 0u) << c.what;
    }
}

TEST(Footsteps, TheSurfaceComesFromTheGroundsTag) {
    for (auto [tag, prefix] : {std::pair{"Tile", "tile"}, std::pair{"Carpet", ""}}) {
        PlayerRig rig({0, 1.1f, 0}, false);
        rig.Box("Ground", {0, -0.5f, 0}, {60, 1, 60}, tag);
        rig.f.Frames(5);
        Heard h = Steps(rig, {KeyCode::W});
        if (*prefix) {
            EXPECT_GE(h.count, 4) << tag;
            EXPECT_EQ(h.first.rfind(prefix, 0), 0u) << tag;
        } else {
            EXPECT_EQ(h.count, 0) << "a tag no entry has: silence";
        }
    }
    // An entry without clips is skipped, and a table without a second entry has no ladder sound.
    PlayerRig rig;
    // One entry with an empty clip list serves both checks: steps find no clip, and entry 1, the
    // ladder's, does not exist.
    rig.steps->m_Footsteps = {PlayerRig::Surface("Wood", {})};
    Heard h = Steps(rig, {KeyCode::W});
    EXPECT_EQ(h.count, 0);
    rig.steps->PlayLadderSound();
    EXPECT_TRUE(rig.f.log.Contains(engine::LogLevel::Error, "second surface entry"));
    rig.steps->StartCoroutine(rig.steps->JumpLand());
    // Half a second outlasts the 0.12 s before the second landing clip, so both halves of the
    // landing have had their turn.
    rig.f.Seconds(0.5f);
    EXPECT_TRUE(rig.Sounds().empty()) << "a landing on a surface without clips is silent, not a crash";
}
