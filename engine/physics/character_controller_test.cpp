#include "engine/physics/character_controller.h"

#include "engine/core/reflect.h"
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

} // namespace

VREX_REFLECT(HitLog) {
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
    f.Frames(10);
    f.Walk(30, 3);
    EXPECT_NEAR(crate->transform().Position().x, 2, 0.01f) << "the mover does not push";
    EXPECT_LT(glm::length(body->velocity()), 0.01f);
    f.mover->transform().SetPosition({0, 1.01f, 5});
    f.Frames(2);
    EXPECT_EQ(log->Count("TriggerEnter:Zone"), 1);
    (void)zone;
}

TEST(CharacterController, GroundRayFromItsCentreIgnoresItsOwnCapsule) {
    MoverFixture f;
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(f.mover->transform().Position(), Vector3(0, -1, 0), hit, 2.1f));
    EXPECT_EQ(hit.collider()->Name(), "Floor");
    EXPECT_NEAR(hit.distance, 1.01f, 1e-3f);
}
