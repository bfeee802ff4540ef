// The controller moves a real capsule mover over real colliders: speeds, the diagonal, steps,
// slopes, ladders, headroom, water and falls.
#include "player/player_test_support.h"

#include <algorithm>
#include <cmath>

using namespace player_testing;

namespace {
float Horizontal(Vector3 a, Vector3 b) {
    return glm::length(Vector3(b.x - a.x, 0, b.z - a.z));
}
// Horizontal speed over `seconds` while the keys are held, after the axes have settled.
float SpeedWhileHolding(PlayerRig& rig, const std::vector<KeyCode>& keys, float seconds = 0.5f) {
    for (KeyCode k : keys)
        rig.Press(k);
    rig.f.Seconds(1.0f);
    Vector3 before = rig.Pos();
    rig.f.Seconds(seconds);
    Vector3 after = rig.Pos();
    for (KeyCode k : keys)
        rig.Release(k);
    rig.f.Seconds(1.0f);
    return Horizontal(before, after) / seconds;
}
} // namespace

TEST(PlayerController, SpeedsOnAFlatFloorByPostureRunZoomAndDiagonal) {
    struct Case {
        const char* what;
        std::vector<KeyCode> posture;
        std::vector<KeyCode> keys;
        float speed;
    };
    const std::vector<Case> cases = {
        {"walk", {}, {KeyCode::W}, 4},
        {"walk backward", {}, {KeyCode::S}, 4},
        {"strafe", {}, {KeyCode::D}, 4},
        {"diagonal: 0.7071 on each axis", {}, {KeyCode::W, KeyCode::D}, 4 * 0.7071f * std::sqrt(2.0f)},
        {"run", {}, {KeyCode::LeftShift, KeyCode::W}, 7},
        {"run needs the forward key", {}, {KeyCode::LeftShift, KeyCode::S}, 4},
        {"zoom held walks at crouch speed", {}, {KeyCode::Mouse1, KeyCode::LeftShift, KeyCode::W}, 2},
        {"crouch", {KeyCode::C}, {KeyCode::W}, 2},
        {"crouch does not run", {KeyCode::C}, {KeyCode::LeftShift, KeyCode::W}, 2},
        {"prone", {KeyCode::Z}, {KeyCode::W}, 1},
    };
    for (const Case& c : cases) {
        PlayerRig rig;
        for (KeyCode k : c.posture)
            rig.Tap(k);
        EXPECT_NEAR(SpeedWhileHolding(rig, c.keys), c.speed, 0.08f) << c.what;
        EXPECT_TRUE(rig.pc->grounded) << c.what;
        EXPECT_EQ(rig.hm->Health, 100) << c.what;
    }
}

TEST(PlayerController, AxesSmoothInAndOutAndOnlyADiagonalStartsTheWalk) {
    PlayerRig rig;
    rig.Press(KeyCode::W);
    rig.f.Frames(1);
    // One frame of input so far at the start rate of 2 per second.
    EXPECT_NEAR(rig.pc->inputY, 0.04f, 1e-4f);
    rig.f.Seconds(0.6f);
    EXPECT_EQ(rig.pc->inputY, 1);
    EXPECT_FALSE(rig.pc->walkStarted) << "walking straight leaves it clear";
    rig.Press(KeyCode::D);
    rig.f.Seconds(0.7f);
    EXPECT_EQ(rig.pc->inputX, 1);
    EXPECT_TRUE(rig.pc->walkStarted) << "a full diagonal sets it";
    rig.Press(KeyCode::S);
    rig.Press(KeyCode::A);
    rig.f.Seconds(0.8f);
    EXPECT_EQ(rig.pc->inputY, 1) << "forward wins over backward";
    EXPECT_LT(rig.pc->inputX, 0) << "left wins over right";
    for (KeyCode k : {KeyCode::W, KeyCode::S, KeyCode::A, KeyCode::D})
        rig.Release(k);
    rig.f.Seconds(1.0f);
    EXPECT_EQ(rig.pc->inputX, 0);
    EXPECT_EQ(rig.pc->inputY, 0);
}

TEST(PlayerController, ClimbsAStepAndSlidesOnlyDownTooSteepGround) {
    {
        PlayerRig rig;
        rig.Box("Step", {0, 0.1f, 8}, {4, 0.2f, 12});
        rig.Hold({KeyCode::W}, 2.0f);
        EXPECT_GT(rig.Pos().z, 2.5f);
        EXPECT_NEAR(rig.Feet(), 0.2f, 0.05f) << "on top of the step";
    }
    struct Case {
        float degrees;
        bool slides;
    };
    for (Case c : {Case{30, false}, Case{60, true}}) {
        // A ramp rising toward +z, the player on its middle.
        PlayerRig rig({0, 6, 0}, false);
        EXPECT_FLOAT_EQ(rig.pc->slideLimit, 45 - 0.2f) << "from the mover's slope limit";
        rig.Box("Ramp", {0, 0, 0}, {6, 1, 20}, "Wood", {-c.degrees, 0, 0});
        rig.Box("Ground", {0, -12, 0}, {60, 1, 60});
        rig.f.Seconds(1.0f);
        Vector3 settled = rig.Pos();
        rig.f.Seconds(0.5f);
        Vector3 later = rig.Pos();
        if (c.slides) {
            EXPECT_LT(later.z, settled.z - 1) << c.degrees << " degrees: slides down the slope";
            EXPECT_LT(later.y, settled.y - 1);
        } else {
            EXPECT_NEAR(later.z, settled.z, 0.05f) << c.degrees << " degrees: stands";
            EXPECT_NEAR(later.y, settled.y, 0.05f);
        }
    }
}

TEST(PlayerController, OneJumpPerPressAndTheTakeOffSpeedByPosture) {
    PlayerRig rig;
    float ground = rig.Pos().y;
    rig.Press(KeyCode::Space);
    float top = ground;
    int landings = 0;
    bool wasGrounded = true;
    for (int i = 0; i < 150; ++i) {
        rig.f.Frames(1);
        top = std::max(top, rig.Pos().y);
        if (rig.pc->grounded && !wasGrounded) ++landings;
        wasGrounded = rig.pc->grounded;
    }
    rig.Release(KeyCode::Space);
    // v^2 / 2g = 49 / 48 with the defaults, give or take a frame's step.
    EXPECT_NEAR(top - ground, 7.0f * 7.0f / (2 * 24), 0.15f);
    EXPECT_EQ(landings, 1) << "holding the key does not jump again";
    rig.f.Frames(2);
    rig.Press(KeyCode::Space);
    rig.f.Frames(5);
    EXPECT_GT(rig.Pos().y, ground + 0.3f) << "a frame with the key up allows the next jump";
    rig.Release(KeyCode::Space);
    rig.f.Seconds(1.5f);

    // Crouching, the jump key only stands up, when there is headroom for it.
    rig.Tap(KeyCode::C);
    EXPECT_EQ(rig.pc->state, 1);
    rig.f.Seconds(0.6f);
    float crouched = rig.Pos().y;
    rig.Tap(KeyCode::Space);
    EXPECT_EQ(rig.pc->state, 0);
    rig.f.Frames(3);
    EXPECT_LT(rig.Pos().y, crouched + 0.1f) << "no take-off from a crouch";
}

TEST(PlayerController, HeadroomDecidesThePostureChanges) {
    // CheckDistance is measured from the capsule's bottom with its radius: a ceiling at height
    // h gives h less the radius.
    struct Case {
        float ceiling;
        int from;
        KeyCode key;
        int to;
    };
    const std::vector<Case> cases = {
        {2.5f, 2, KeyCode::Z, 0}, {1.8f, 2, KeyCode::Z, 2},     {1.8f, 2, KeyCode::C, 1},
        {0.8f, 2, KeyCode::C, 2}, {1.8f, 2, KeyCode::Space, 2}, {2.5f, 2, KeyCode::Space, 0},
        {1.0f, 1, KeyCode::C, 0}, // standing up from a crouch needs only 0.6
        {0.8f, 0, KeyCode::Z, 2}, // going prone needs no headroom
    };
    for (const Case& c : cases) {
        PlayerRig rig;
        if (c.from == 2) rig.Tap(KeyCode::Z);
        if (c.from == 1) rig.Tap(KeyCode::C);
        rig.f.Seconds(0.6f); // past the posture guard
        ASSERT_EQ(rig.pc->state, c.from);
        rig.Box("Ceiling", {0, c.ceiling + 0.5f, 0}, {10, 1, 10});
        rig.f.Frames(2);
        EXPECT_NEAR(rig.pc->CheckDistance(), c.ceiling - rig.Feet() - rig.cc->radius, 0.05f) << c.ceiling;
        rig.Tap(c.key);
        EXPECT_EQ(rig.pc->state, c.to)
            << "ceiling " << c.ceiling << ", from " << c.from << " with " << engine::KeyCodeName(c.key);
    }
    PlayerRig open;
    EXPECT_EQ(open.pc->CheckDistance(), 3) << "nothing above";
}

TEST(PlayerController, PostureKeysAreIgnoredForHalfASecondAfterOne) {
    PlayerRig rig;
    rig.Tap(KeyCode::C);
    EXPECT_EQ(rig.pc->state, 1);
    rig.f.Seconds(0.3f);
    rig.Tap(KeyCode::C);
    EXPECT_EQ(rig.pc->state, 1) << "too soon";
    rig.Tap(KeyCode::Z);
    EXPECT_EQ(rig.pc->state, 1);
    rig.f.Seconds(0.3f);
    rig.Tap(KeyCode::C);
    EXPECT_EQ(rig.pc->state, 0);
    // The capsule and the camera holder follow the posture.
    EXPECT_FLOAT_EQ(rig.cc->height, 2);
    rig.f.Seconds(0.6f);
    rig.Tap(KeyCode::Z);
    rig.f.Seconds(2.0f);
    EXPECT_FLOAT_EQ(rig.cc->height, 0.6f);
    EXPECT_EQ(rig.cc->center, Vector3(0, -0.7f, 0));
    EXPECT_NEAR(rig.holder->transform().LocalPosition().y, -0.4f, 0.01f);
    EXPECT_NEAR(rig.Feet(), 0, 0.1f) << "prone on the floor, not in it";
}

TEST(PlayerController, FallsHurtAboveThePosturesThresholdAndLandSoftlyBelow) {
    struct Case {
        float height;
        bool crouched;
        bool hurts;
    };
    for (Case c : {Case{10, false, true}, Case{6, false, false}, Case{6, true, true}, Case{3, true, false}}) {
        // A platform of the given height, the player walking off its edge.
        PlayerRig rig({0, c.height + 1.1f, 0});
        rig.Box("Platform", {0, c.height / 2, -2}, {6, c.height, 6});
        rig.f.Seconds(0.3f);
        if (c.crouched) rig.Tap(KeyCode::C);
        rig.f.Seconds(0.6f);
        engine::AudioLog::Current().Clear();
        rig.Hold({KeyCode::W}, 1.5f);
        rig.f.Seconds(1.5f);
        ASSERT_TRUE(rig.pc->grounded);
        ASSERT_LT(rig.Feet(), 0.2f) << "down on the floor";
        const float fell = rig.pc->fallDistance;
        EXPECT_NEAR(fell, c.height, 0.6f) << "measured to the last airborne position";
        const float lost = 100 - rig.hm->Health;
        if (c.hurts)
            EXPECT_NEAR(lost, 5 * fell, 1e-3f) << c.height << (c.crouched ? " crouched" : " standing");
        else
            EXPECT_EQ(lost, 0) << c.height << (c.crouched ? " crouched" : " standing");
        // Every landing above 0.1 plays two different landing clips of the floor's surface.
        std::vector<std::string> heard = rig.Sounds();
        ASSERT_GE(heard.size(), 2u) << c.height;
        EXPECT_EQ(heard[0].rfind("wood", 0), 0u);
        EXPECT_NE(heard[0], heard[1]) << "the picker never repeats its previous clip";
        EXPECT_NE(rig.fallEffect->transform().LocalRotation(), engine::Quaternion(1, 0, 0, 0))
            << "the landing jolt tilts the view";
    }
}

TEST(PlayerController, AFallOfExactlyTheThresholdDoesNothing) {
    PlayerRig rig;
    rig.f.Frames(2);
    rig.pc->falling = true;
    rig.pc->highestPoint = rig.pc->currentPosition.y + 8; // the standing threshold
    engine::AudioLog::Current().Clear();
    rig.f.Frames(2);
    EXPECT_EQ(rig.hm->Health, 100);
    EXPECT_TRUE(rig.Sounds().empty()) << "no landing sound";
    EXPECT_EQ(rig.fallEffect->transform().LocalRotation(), engine::Quaternion(1, 0, 0, 0)) << "no jolt";
}

TEST(PlayerController, LaddersCarryThePlayerUpAndDownAndAlwaysLetGo) {
    PlayerRig rig;
    // A 3 m wall at z = 2 with an upper floor behind it, the ladder volume in front of it up to
    // just above the upper floor.
    rig.Box("Wall", {0, 1.5f, 2.5f}, {4, 3, 1});
    rig.Box("Upper", {0, 2.5f, 6}, {4, 1, 6}, "Wood");
    rig.Volume("Ladder", {0, 2, 1.5f}, {2, 4, 1.4f}, "Ladder");
    rig.f.Frames(2);
    rig.Hold({KeyCode::W}, 0.8f);
    EXPECT_TRUE(rig.pc->onLadder);

    // Climbing: no gravity, up at the climbing speed.
    rig.Press(KeyCode::W);
    rig.f.Seconds(0.5f);
    float y0 = rig.Pos().y;
    rig.f.Seconds(0.5f);
    EXPECT_NEAR(rig.Pos().y - y0, 1.5f * 0.5f, 0.05f);
    EXPECT_GE(rig.Played("ladder1") + rig.Played("ladder2"), 1) << "ladder steps from the second entry";

    // Looking down reverses the climb.
    rig.look->SetRotation({0, -50});
    rig.f.Seconds(0.4f);
    float y1 = rig.Pos().y;
    rig.f.Seconds(0.4f);
    EXPECT_LT(rig.Pos().y, y1 - 0.4f);
    rig.look->SetRotation({0, 0});

    // On up and over the top onto the upper floor.
    rig.f.Seconds(3.0f);
    rig.Release(KeyCode::W);
    rig.f.Seconds(0.5f);
    EXPECT_FALSE(rig.pc->onLadder);
    EXPECT_GT(rig.Pos().z, 2.5f);
    EXPECT_NEAR(rig.Feet(), 3, 0.1f) << "standing on the upper floor";
    EXPECT_TRUE(rig.pc->grounded);

    // Back down: stepping backward onto the ladder climbs down, and a walk backward at its foot
    // leaves it.
    rig.Press(KeyCode::S);
    bool took = false;
    for (int i = 0; i < 250 && !took; ++i) {
        rig.f.Frames(1);
        took = rig.pc->onLadder;
    }
    EXPECT_TRUE(took);
    rig.f.Seconds(2.5f);
    rig.Release(KeyCode::S);
    rig.f.Seconds(0.5f);
    EXPECT_FALSE(rig.pc->onLadder);
    EXPECT_NEAR(rig.Feet(), 0, 0.05f) << "back on the ground floor";
    EXPECT_EQ(rig.hm->Health, 100);
    // The jump key lets go, and the ladder is not retaken before the volume is left.
    rig.Press(KeyCode::W);
    for (int i = 0; i < 400 && !rig.pc->onLadder; ++i)
        rig.f.Frames(1);
    rig.Release(KeyCode::W);
    ASSERT_TRUE(rig.pc->onLadder);
    rig.f.Frames(2);
    rig.Tap(KeyCode::Space);
    EXPECT_FALSE(rig.pc->onLadder);
    rig.f.Seconds(1.0f);
    EXPECT_FALSE(rig.pc->onLadder);
    EXPECT_NEAR(rig.Feet(), 0, 0.15f) << "fell back down";
}

TEST(PlayerController, WaterSlowsTheWalkForcesStandingAndRunsTheFoam) {
    PlayerRig rig;
    auto* pool = rig.Volume("Pool", {0, 0.5f, 5}, {6, 1, 4}, "Untagged");
    pool->AddComponent<WaterTrigger>()->foamHeight = 0.05f;
    rig.Box("PoolFloor", {0, -0.49f, 5}, {6, 1, 4}, "Tile");
    rig.f.Frames(2);
    rig.Tap(KeyCode::C);
    ASSERT_EQ(rig.pc->state, 1);
    rig.f.Seconds(0.6f);
    rig.Tap(KeyCode::C); // stand again, to walk in at full speed
    rig.f.Seconds(0.6f);
    rig.Press(KeyCode::W);
    rig.f.Seconds(1.0f);
    ASSERT_TRUE(rig.steps->inWater);
    ASSERT_NE(rig.pc->emiter.Get(), nullptr) << "the foam emitter is made on the first step in water";
    EXPECT_NEAR(rig.pc->emiter->transform().Position().y, 0.55f, 1e-4f)
        << "at the water height plus foamHeight";
    const double entered = rig.f.rt->unscaledTime;
    Vector3 a = rig.Pos();
    rig.f.Seconds(0.25f);
    EXPECT_NEAR(Horizontal(a, rig.Pos()) / 0.25f, 2, 0.1f) << "wading at inWaterSpeed";
    EXPECT_TRUE(rig.pc->emiter->IsPlaying()) << "foam while moving faster than 1";
    rig.Press(KeyCode::LeftShift);
    rig.f.Seconds(0.2f);
    EXPECT_FALSE(rig.pc->run) << "no running in water";
    rig.Release(KeyCode::LeftShift);
    rig.f.Seconds(0.8f);
    rig.Release(KeyCode::W);
    rig.f.Seconds(0.5f);
    rig.Tap(KeyCode::C);
    EXPECT_EQ(rig.pc->state, 0) << "no crouching in water";
    EXPECT_FALSE(rig.pc->emiter->IsPlaying()) << "standing still, the foam stops emitting";
    // A walking step already under way when the water was entered may sound once more (its
    // routine reads the ground again); after that only water steps.
    int water = 0;
    for (auto& e : engine::AudioLog::Current().Entries()) {
        if (e.event != engine::AudioEvent::Start || e.time < entered) continue;
        if (e.clip.rfind("water", 0) == 0)
            ++water;
        else
            EXPECT_LT(e.time, entered + 0.8) << "a ground step in water: " << e.clip;
    }
    EXPECT_GE(water, 2) << "water steps while wading";

    // Out the far side: the emitter goes 2 s after the first contact outside the water.
    rig.Press(KeyCode::W);
    rig.f.Seconds(2.5f);
    rig.Release(KeyCode::W);
    EXPECT_FALSE(rig.steps->inWater);
    EXPECT_NE(rig.pc->emiter.Get(), nullptr);
    rig.f.Seconds(2.0f);
    EXPECT_EQ(rig.pc->emiter.Get(), nullptr);
}

TEST(PlayerController, VolumesThatGoAwayReleaseThePlayer) {
    struct Case {
        const char* what;
        int how; // 0 "DestroyEvent", 1 deactivated, 2 destroyed
    };
    for (Case c : {Case{"the water's own DestroyEvent", 0}, Case{"the pool switched off", 1},
                   Case{"the pool destroyed", 2}}) {
        PlayerRig rig;
        auto* pool = rig.Volume("Pool", {0, 0.5f, 0}, {6, 1, 6}, "Untagged");
        pool->AddComponent<WaterTrigger>();
        rig.f.Seconds(0.2f);
        ASSERT_TRUE(rig.steps->inWater) << c.what;
        if (c.how == 0) {
            pool->SendMessage("DestroyEvent");
            EXPECT_FALSE(rig.steps->inWater) << "at once";
        }
        if (c.how == 1) pool->SetActive(false);
        if (c.how == 2) engine::Destroy(pool);
        rig.f.Frames(2);
        EXPECT_FALSE(rig.steps->inWater) << c.what;
        rig.Tap(KeyCode::C);
        EXPECT_EQ(rig.pc->state, 1) << c.what << ": crouching works again";
    }
    // A ladder that goes away while the player climbs lets go of them.
    PlayerRig rig;
    auto* ladder = rig.Volume("Ladder", {0, 2, 0}, {2, 4, 2}, "Ladder");
    rig.f.Frames(3);
    ASSERT_TRUE(rig.pc->onLadder);
    ladder->SetActive(false);
    rig.f.Frames(2);
    EXPECT_FALSE(rig.pc->onLadder);
    EXPECT_TRUE(rig.pc->useLadder);
}
