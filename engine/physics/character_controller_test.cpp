/*
 * Tests the character mover on a flat floor with steps, walls, ramps and a crate added as needed.
 * MoverFixture sets up the player and a HitLog, and a test either calls Move itself, with frames
 * stepped in between, or lets a GroundWalker call it from Update. The returned flags, the logged
 * contacts and the transform are then checked against the geometry. GroundWalker also measures its
 * height over the ground with a cast of its own, so the grounded flag is compared with something
 * other than the mover's own answer.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/physics/controller_collider_hit.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_test_support.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

class HitLog : public Behaviour {
public:
    std::vector<std::string> names;
    std::vector<Vector3> normals;
    // Runs inside Move, so the entries are there as soon as Move returns.
    void OnControllerColliderHit(const ControllerColliderHit& hit) override {
        names.push_back(hit.collider() ? hit.collider()->Name() : "?");
        normals.push_back(hit.normal);
    }
};

struct MoverFixture : PhysicsFixture {
    CharacterController* mover = nullptr;
    HitLog* hits = nullptr;
    MoverFixture() {
        Box("Floor", {0, -0.5f, 0}, {40, 1, 40});
        auto* go = GameObject::Create("Player");
        // Half the height of 2 plus the air the mover keeps: skinWidth 0.08 * 0.25 is 0.02,
        // clamped to 0.01. It therefore starts at its resting height over the floor's top at y =
        // 0.
        go->transform().SetPosition({0, 1.01f, 0});
        mover = go->AddComponent<CharacterController>();
        mover->stepOffset = 0.3f;
        hits = go->AddComponent<HitLog>();
    }
    // Walks with gravity for `frames` frames at `speed` along x.
    void Walk(int frames, float speed) {
        for (int i = 0; i < frames; ++i) {
            mover->Move(Vector3(speed * 0.02f, -0.2f, 0));
            Frames(1);
        }
    }
};

// Drives the mover as the player does: vertical speed is reset on ground and gravity builds
// up from there, so a mover at rest asks for only a tiny fall each frame. Records the flag and
// the capsule's height over the ground after each move.
class GroundWalker : public Behaviour {
public:
    CharacterController* mover = nullptr;
    Vector3 walk{0, 0, 0};
    float jumpSpeed = 0;
    float vertical = 0;
    std::vector<bool> grounded;
    std::vector<float> clearance;
    void Update() override {
        float dt = Time::DeltaTime();
        // The reset comes before the jump, or it would wipe out the jump speed on the very frame
        // it is asked for. Clearing jumpSpeed makes one request give one jump.
        if (mover->isGrounded()) vertical = 0;
        if (jumpSpeed > 0) {
            vertical = jumpSpeed;
            jumpSpeed = 0;
        }
        // From rest this asks for very little: at a gravity of 9.81 and 0.02 s, about 0.004, less
        // than the 0.01 gap. MoveCharacter then finds the ground by its probe, not by the fall
        // itself.
        vertical += Physics::gravity().y * dt;
        mover->Move(Vector3(walk.x * dt, vertical * dt, walk.z * dt));
        grounded.push_back(mover->isGrounded());
        clearance.push_back(Clearance());
    }
    // Up to 1; the mover's own layer is left out.
    float Clearance() const {
        Vector3 c = transform().Position() + mover->center;
        Vector3 half(0, mover->height / 2 - mover->radius, 0);
        RaycastHit hit;
        // The mask leaves out layer 2, so the mover's object has to be put on that layer before
        // its clearance is measured. A miss gives 1, which reads as airborne.
        if (!Physics::CapsuleCast(c + half, c - half, mover->radius, Vector3(0, -1, 0), hit, 1, ~(1 << 2)))
            return 1;
        return hit.distance;
    }
};

} // namespace

VREX_REFLECT(HitLog) {
    t.Base<Behaviour>();
}
VREX_REFLECT(GroundWalker) {
    t.Base<Behaviour>();
}

TEST(CharacterController, IsGroundedOnTheFloorAndNotInTheAir) {
    MoverFixture f;
    int flags = f.mover->Move({0, -0.1f, 0});
    EXPECT_EQ(flags, CollisionFlags::Below);
    EXPECT_TRUE(f.mover->isGrounded());
    EXPECT_NEAR(f.mover->transform().Position().y, 1, 0.02f);
    ASSERT_FALSE(f.hits->names.empty());
    EXPECT_EQ(f.hits->names.back(), "Floor");
    EXPECT_GT(f.hits->normals.back().y, 0.99f);

    f.mover->transform().SetPosition({0, 5, 0}); // a teleport holds
    // No fall is asked for, so y must stay 5: the step up of 0.3 is undone by the down sweep, and
    // the probe of 0.02 below finds no ground.
    EXPECT_EQ(f.mover->Move({0.1f, 0, 0}), CollisionFlags::None);
    EXPECT_FALSE(f.mover->isGrounded());
    EXPECT_NEAR(f.mover->transform().Position().y, 5, 1e-4f);
    EXPECT_NEAR(f.mover->transform().Position().x, 0.1f, 1e-4f);
}

TEST(CharacterController, ClimbsAStepBelowItsOffsetAndNotOneAbove) {
    struct Case {
        float stepHeight;
        bool climbs;
    } cases[] = {{0.2f, true}, {0.45f, false}};
    for (const Case& c : cases) {
        MoverFixture f;
        f.Box("Step", {3, c.stepHeight / 2, 0}, {2, c.stepHeight, 4});
        // 60 frames of 0.06 make 3.6 units, enough to end on the low step, which spans x 2 to 4.
        // At the high one the raised capsule would come down on the edge, too steep to stand on,
        // so MoveCharacter repeats the move without stepping and the face stops it near x = 1.5.
        f.Walk(60, 3);
        Vector3 p = f.mover->transform().Position();
        if (c.climbs) {
            EXPECT_GT(p.x, 2.5f) << c.stepHeight;
            EXPECT_NEAR(p.y, 1 + c.stepHeight, 0.03f) << c.stepHeight;
        } else {
            EXPECT_LT(p.x, 1.6f) << c.stepHeight;
            EXPECT_NEAR(p.y, 1, 0.03f) << c.stepHeight;
            EXPECT_TRUE(f.mover->collisionFlags & CollisionFlags::Sides);
        }
        EXPECT_TRUE(f.mover->isGrounded());
    }
}

TEST(CharacterController, SlidesAlongAWall) {
    MoverFixture f;
    f.Box("Wall", {2, 1, 0}, {1, 2, 20});
    for (int i = 0; i < 30; ++i) {
        int flags = f.mover->Move(Vector3(0.1f, -0.1f, 0.1f));
        // The wall's face is at x = 1.5, so the capsule meets it after about 10 moves of 0.1; by
        // now both contacts must show on every move.
        if (i > 20) {
            EXPECT_EQ(flags, CollisionFlags::Below | CollisionFlags::Sides);
        }
        f.Frames(1);
    }
    Vector3 p = f.mover->transform().Position();
    EXPECT_NEAR(p.x, 1.0f, 0.03f) << "stopped by the wall at its radius";
    EXPECT_NEAR(p.z, 3.0f, 0.05f) << "kept the motion along the wall";
    EXPECT_GT(f.mover->velocity().z, 4.0f);
}

TEST(CharacterController, PushesNothingAndGetsTriggerCallbacks) {
    MoverFixture f;
    auto* crate = f.Box("Crate", {2, 0.5f, 0}, {1, 1, 1});
    auto* body = f.Body(*crate);
    auto* zone = f.Box("Zone", {0, 1, 5}, {2, 2, 2}, true);
    auto* log = f.mover->gameObject().AddComponent<ContactLog>();
    // Lets the crate come to rest first, so that movement seen later would be the mover's doing.
    f.Frames(10);
    f.Walk(30, 3);
    EXPECT_NEAR(crate->transform().Position().x, 2, 0.01f) << "the mover does not push";
    EXPECT_LT(glm::length(body->velocity()), 0.01f);
    f.mover->transform().SetPosition({0, 1.01f, 5});
    f.Frames(2);
    // The overlap lasts on after the teleport, but entering is reported once.
    EXPECT_EQ(log->Count("TriggerEnter:Zone"), 1);
    (void)zone;
}

TEST(CharacterController, GroundRayFromItsCentreIgnoresItsOwnCapsule) {
    MoverFixture f;
    RaycastHit hit;
    // The ray starts inside the capsule, at y = 1.01, and must report the floor 1.01 below.
    ASSERT_TRUE(Physics::Raycast(f.mover->transform().Position(), Vector3(0, -1, 0), hit, 2.1f));
    EXPECT_EQ(hit.collider()->Name(), "Floor");
    EXPECT_NEAR(hit.distance, 1.01f, 1e-3f);
}

// The flag is true on every frame the capsule rests on ground (it keeps about a centimetre of
// air under it) and false on every frame it is in the air, whatever the frame length.
TEST(CharacterController, IsGroundedExactlyWhileResting) {
    // Lies between the 0.01 gap of a settled mover and the 0.02 its ground probe reaches, so a
    // mover the probe has missed counts as airborne.
    constexpr float kResting = 0.015f;
    enum class Level { Flat, Ramp, Step };
    struct Case {
        const char* name;
        Level level;
        Vector3 start;
        float walkSpeed; // downhill on the ramp, +x elsewhere
        float jumpAt;    // seconds; negative: no jump
        float seconds;
        int minAirFrames; // at 0.02 s frames
    } cases[] = {
        {"stand", Level::Flat, {0, 1.01f, 0}, 0, -1, 1, 0},
        {"walk", Level::Flat, {0, 1.01f, 0}, 3, -1, 1, 0},
        {"walk down a ramp", Level::Ramp, {0, 3, 0}, 3, -1, 1, 0},
        {"walk off a step", Level::Step, {-2, 1.21f, 0}, 2, -1, 2, 3},
        {"jump", Level::Flat, {0, 1.01f, 0}, 0, 0.2f, 1.5f, 20},
    };
    for (float dt : {0.01f, 0.02f, 1 / 30.0f, 0.05f}) {
        for (const Case& c : cases) {
            std::string what = std::string(c.name) + " at " + std::to_string(dt) + " s";
            MoverFixture f;
            f.rt.fixedDeltaTime = dt;
            if (c.level == Level::Ramp) {
                auto* ramp = f.Box("Ramp", {0, 0, 0}, {30, 1, 6});
                ramp->transform().SetEulerAngles({0, 0, 20});
            } else if (c.level == Level::Step) {
                // The top is y = 0.2 and ends at x = 0. Starting at x = -2, 2 s at speed 2 lead to
                // x = 2, so the mover walks off the edge and lands on the floor.
                f.Box("Upper", {-5, -0.4f, 0}, {10, 1.2f, 10});
            }
            auto& go = f.mover->gameObject();
            go.SetLayer(2);
            go.transform().SetPosition(c.start);
            auto* walker = go.AddComponent<GroundWalker>();
            walker->mover = f.mover;
            Vector3 direction(1, 0, 0);
            if (c.level == Level::Ramp) {
                f.rt.StepSeconds(0.5f, dt); // settle on the slope
                RaycastHit hit;
                ASSERT_TRUE(
                    Physics::Raycast(go.transform().Position(), Vector3(0, -1, 0), hit, 3, ~(1 << 2)));
                // A slope's normal leans downhill, so its horizontal part gives the way down. The
                // records made before the walk are then dropped.
                direction = glm::normalize(Vector3(hit.normal.x, 0, hit.normal.z));
                walker->grounded.clear();
                walker->clearance.clear();
            }
            walker->walk = direction * c.walkSpeed;
            if (c.jumpAt >= 0) {
                f.rt.StepSeconds(c.jumpAt, dt);
                walker->jumpSpeed = 5;
            }
            f.rt.StepSeconds(c.seconds, dt);

            int air = 0;
            // Each frame's flag must match the measured clearance, so both a flicker on the ground
            // and a late flag in the air fail.
            for (std::size_t i = 0; i < walker->grounded.size(); ++i) {
                bool resting = walker->clearance[i] <= kResting;
                air += !resting;
                EXPECT_EQ(walker->grounded[i], resting)
                    << what << ", frame " << i << ", clearance " << walker->clearance[i];
            }
            // The minimum is given for 0.02 s frames and scaled to this length: 3 frames become
            // 1.2 at 0.05 s, cut to 1.
            EXPECT_GE(air, static_cast<int>(c.minAirFrames * 0.02f / dt)) << what;
            EXPECT_TRUE(walker->grounded.back()) << what << ": ends at rest";
        }
    }
}
