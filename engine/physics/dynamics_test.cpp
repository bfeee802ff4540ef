/*
 * Runs small scenes through the physics fixture and checks triggers, rigid bodies, hinges, ignore
 * rules and changes made from inside callbacks. Each test builds its own scene, steps it by a
 * number of frames, then reads transforms, velocities or the lines a ContactLog gathered. Log
 * counts run on through a test, so later expectations include earlier events. Some checks follow a
 * call with no frame between, which requires the effect to be immediate.
 */
#include "engine/core/reflect.h"
#include "engine/physics/collision.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_test_support.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

TEST(Trigger, ReportsEnterStayExitAndExitOnDisable) {
    PhysicsFixture f;
    auto* zone = f.Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* zoneLog = zone->gameObject().AddComponent<ContactLog>();
    auto* ball = f.Box("Ball", {-5, 0, 0}, {0.5f, 0.5f, 0.5f});
    auto* body = f.Body(*ball);
    // Kinematic, so gravity leaves the ball alone and it moves only when its transform is set.
    body->SetIsKinematic(true);
    auto* ballLog = ball->gameObject().AddComponent<ContactLog>();
    f.Frames(2);
    EXPECT_TRUE(zoneLog->lines.empty());

    ball->transform().SetPosition({0, 0, 0}); // a snap into the zone
    f.Frames(3);
    EXPECT_EQ(zoneLog->Count("TriggerEnter:Ball"), 1);
    EXPECT_GE(zoneLog->Count("TriggerStay:Ball"), 1);
    EXPECT_EQ(ballLog->Count("TriggerEnter:Zone"), 1) << "both sides hear it";

    ball->transform().SetPosition({-5, 0, 0});
    f.Frames(2);
    EXPECT_EQ(zoneLog->Count("TriggerExit:Ball"), 1);

    ball->transform().SetPosition({0, 0, 0});
    f.Frames(2);
    EXPECT_EQ(zoneLog->Count("TriggerEnter:Ball"), 2);
    // No frame runs before the next check, so the exit has to be reported from within the disable
    // call. The two frames after it prove that it is not reported a second time.
    zone->SetEnabled(false);
    EXPECT_EQ(ballLog->Count("TriggerExit:Zone"), 2) << "disabling reports the exit";
    f.Frames(2);
    EXPECT_EQ(ballLog->Count("TriggerExit:Zone"), 2);

    zone->SetEnabled(true); // enabled around a collider already inside
    f.Frames(1);
    EXPECT_EQ(ballLog->Count("TriggerEnter:Zone"), 3);
    Destroy(&ball->gameObject());
    f.Frames(1);
    // The three exits are the move out, the disabling of the zone and this destruction, so the
    // zone also has to hear the exit caused by its own disabling.
    EXPECT_EQ(zoneLog->Count("TriggerExit:Ball"), 3) << "destroying reports the exit";
}

TEST(Trigger, StaticAgainstStaticNeverReports) {
    PhysicsFixture f;
    auto* zone = f.Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* log = zone->gameObject().AddComponent<ContactLog>();
    // All three boxes overlap at the origin and none is given a body, so neither a solid nor
    // another trigger may produce an event.
    f.Box("Wall", {0, 0, 0}, {1, 1, 1});
    f.Box("Other", {0, 0, 0}, {1, 1, 1}, true);
    f.Frames(3);
    EXPECT_TRUE(log->lines.empty());
}

TEST(Rigidbody, FallsUnderGravityAndComesToRestOnTheFloor) {
    PhysicsFixture f;
    // Centred at -0.5 and 1 high, the floor has its top at y = 0, so a crate 1 high rests with its
    // centre at 0.5.
    f.Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* crate = f.Box("Crate", {0, 3, 0}, {1, 1, 1});
    auto* body = f.Body(*crate);
    auto* log = crate->gameObject().AddComponent<ContactLog>();
    f.Frames(10);
    EXPECT_LT(crate->transform().Position().y, 3.0f);
    EXPECT_LT(body->velocity().y, -1.0f);
    f.Frames(150);
    EXPECT_NEAR(crate->transform().Position().y, 0.5f, 0.03f);
    EXPECT_LT(glm::length(body->velocity()), 0.05f);
    // An assertion rather than an expectation, because front() on an empty list is undefined.
    ASSERT_EQ(log->Count("CollisionEnter:Floor"), 1);
    const Collision& hit = log->collisions.front();
    // The crate drops 2.5 units, from 3 to 0.5; at a gravity of 9.8 that gives an impact speed of
    // about 7.
    EXPECT_GT(glm::length(hit.relativeVelocity), 5.0f) << "the impact speed, before the solver stopped it";
    // Must stop the test when there are no contacts: GetContact(0) would then return a default
    // contact, whose normal of (0,1,0) would pass the next check.
    ASSERT_GT(hit.contactCount(), 0);
    EXPECT_GT(hit.GetContact(0).normal.y, 0.9f) << "the normal points from the floor to the crate";
}

// Solids that Bullet does not move never meet each other; once one of them is simulated it
// meets the rest at once, even when it already touches them.
TEST(Rigidbody, AKinematicBodyReleasedOnTheFloorRestsOnIt) {
    // The flag can be cleared by the setter or by a plain field write, and the body must wake into
    // contact with the floor either way.
    for (bool throughSetter : {true, false}) {
        PhysicsFixture f;
        f.Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
        auto* crate = f.Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
        auto* body = f.Body(*crate);
        body->SetIsKinematic(true);
        f.Frames(5);
        if (throughSetter)
            body->SetIsKinematic(false);
        else
            body->isKinematic = false; // as the game's carry code writes it
        // Long enough that a crate which missed the contact would have fallen far below the floor.
        f.Frames(50);
        EXPECT_NEAR(crate->transform().Position().y, 0.5f, 0.03f) << throughSetter;
    }
}

TEST(Trigger, AZoneOpenedAroundABodyAtRestReportsIt) {
    PhysicsFixture f;
    f.Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* crate = f.Box("Crate", {0, 0.5f, 0}, {1, 1, 1});
    auto* body = f.Body(*crate);
    // Waits for sleep, giving up after 300 frames. The zone must appear only afterwards, since the
    // case under test is a body that no longer moves and so brings about no new overlap by itself.
    for (int i = 0; i < 300 && !body->IsSleeping(); ++i)
        f.Frames(1);
    ASSERT_TRUE(body->IsSleeping());
    auto* zone = f.Box("Zone", {0, 0.5f, 0}, {3, 3, 3}, true);
    auto* log = zone->gameObject().AddComponent<ContactLog>();
    f.Frames(1);
    EXPECT_EQ(log->Count("TriggerEnter:Crate"), 1);
}

TEST(Rigidbody, ForcesKinematicAndFrozenAxes) {
    PhysicsFixture f;
    auto* crate = f.Box("Crate", {0, 0, 0}, {1, 1, 1});
    auto* body = f.Body(*crate);
    body->SetUseGravity(false);
    body->SetMass(2);
    // An impulse is divided by the mass, so 4 / 2 adds 2 at once, without a step. The
    // VelocityChange below ignores the mass and adds 1, making 3.
    body->AddForce({4, 0, 0}, ForceMode::Impulse);
    EXPECT_NEAR(body->velocity().x, 2, 1e-4f);
    body->AddForce({1, 0, 0}, ForceMode::VelocityChange);
    EXPECT_NEAR(body->velocity().x, 3, 1e-4f);
    // Covering 3 units at speed 3 takes one second, so 50 frames amount to a second and one frame
    // to 0.02.
    f.Frames(50);
    EXPECT_NEAR(crate->transform().Position().x, 3, 0.01f);

    body->SetConstraints(RigidbodyConstraints::FreezePositionX);
    // The frozen axis is dropped as the velocity is set, while z passes through unchanged.
    body->SetVelocity({5, 0, 1});
    EXPECT_NEAR(body->velocity().x, 0, 1e-5f);
    EXPECT_NEAR(body->velocity().z, 1, 1e-5f);

    body->SetIsKinematic(true);
    // A kinematic body must ignore the impulse but still follow MovePosition on the next frame,
    // and its velocity must read zero even after that jump of 5 units.
    body->AddForce({100, 0, 0}, ForceMode::Impulse);
    body->MovePosition({0, 5, 0});
    f.Frames(1);
    EXPECT_NEAR(crate->transform().Position().y, 5, 1e-4f);
    EXPECT_NEAR(glm::length(body->velocity()), 0, 1e-4f);
}

TEST(HingeJoint, StopsAtItsLimitAndTurnsByMotor) {
    PhysicsFixture f;
    // A door 1 wide, hinged at its left edge about the vertical axis.
    auto* door = f.Box("Door", {0.5f, 1, 0}, {1, 2, 0.1f});
    auto* body = f.Body(*door);
    body->SetUseGravity(false);
    auto* hinge = door->gameObject().AddComponent<HingeJoint>();
    // The door's centre is at x = 0.5, so this anchor puts the hinge line at x = 0, z = 0, where
    // the checks below expect it to stay.
    hinge->anchor = {-0.5f, 0, 0};
    hinge->axis = {0, 1, 0};
    hinge->useLimits = true;
    hinge->limits.min = -30;
    hinge->limits.max = 40;
    hinge->useMotor = true;
    hinge->motor.targetVelocity = 90;
    hinge->motor.force = 50;
    // Two seconds at 90 degrees per second would turn the door by 180, so a reading of 40 shows
    // that the limit held against the motor.
    f.Frames(100);
    EXPECT_NEAR(hinge->angle(), 40, 2.0f);
    Vector3 euler = door->transform().EulerAngles();
    EXPECT_NEAR(euler.y, 40, 2.0f) << "a positive angle turns the object positively about its axis";
    Vector3 hingePoint = door->transform().TransformPoint({-0.5f, 0, 0});
    EXPECT_NEAR(hingePoint.x, 0, 0.01f);
    EXPECT_NEAR(hingePoint.z, 0, 0.01f);

    // Written straight to the field, without a setter. The way from 40 to -30 is 70 degrees, less
    // than a second of turning.
    hinge->motor.targetVelocity = -90;
    f.Frames(100);
    EXPECT_NEAR(hinge->angle(), -30, 2.0f);
    hinge->useLimits = false;
    // One second from -30 at -90 per second ends near -120: well past the old limit, yet short of
    // -180, where the angle would wrap.
    f.Frames(50);
    EXPECT_LT(hinge->angle(), -60);
    EXPECT_NEAR(hinge->velocity(), -90, 5.0f);
}

TEST(HingeJoint, AnglesAreMeasuredFromTheTurnedPoseTheJointWasMadeIn) {
    PhysicsFixture f;
    // A door already turned half round when its hinge is made.
    auto* door = f.Box("Door", {0, 1, 0}, {1, 2, 0.1f});
    door->transform().SetEulerAngles({0, 170, 0});
    auto* body = f.Body(*door);
    body->SetUseGravity(false);
    auto* hinge = door->gameObject().AddComponent<HingeJoint>();
    hinge->anchor = {-0.5f, 0, 0};
    hinge->axis = {0, 1, 0};
    hinge->useLimits = true;
    // The starting pose lies right on the lower limit. Were angles measured from the unturned
    // pose, the door would start at 170, outside the range, and be pushed away.
    hinge->limits.min = 0;
    hinge->limits.max = 60;
    f.Frames(50);
    EXPECT_NEAR(hinge->angle(), 0, 0.5f);
    EXPECT_NEAR(door->transform().EulerAngles().y, 170, 0.5f) << "the door rests where it was placed";
    hinge->useMotor = true;
    hinge->motor.targetVelocity = 90;
    hinge->motor.force = 50;
    f.Frames(100);
    EXPECT_NEAR(hinge->angle(), 60, 2.0f);
    // 170 + 60 = 230: the turn crosses 180 degrees in world terms while the hinge angle itself
    // only goes from 0 to 60.
    EXPECT_NEAR(door->transform().EulerAngles().y, 230, 2.0f);
}

TEST(Rigidbody, IgnoredPairsAndLayersPassThroughUntilRestored) {
    PhysicsFixture f;
    auto* floor = f.Box("Floor", {0, -0.5f, 0}, {20, 1, 20});
    auto* crate = f.Box("Crate", {0, 2, 0}, {1, 1, 1});
    f.Body(*crate);
    Physics::IgnoreCollision(*crate, *floor);
    // Asked with the pair swapped, so the ignore rule must not depend on the order of the two
    // colliders.
    EXPECT_TRUE(Physics::GetIgnoreCollision(*floor, *crate));
    f.Frames(40);
    EXPECT_LT(crate->transform().Position().y, -1.0f) << "fell through the floor";

    Physics::IgnoreCollision(*crate, *floor, false);
    crate->transform().SetPosition({0, 2, 0});
    // The speed gathered in the fall has to be cleared too, or the crate would start its second
    // drop with it.
    crate->attachedRigidbody()->SetVelocity({0, 0, 0});
    f.Frames(100);
    EXPECT_NEAR(crate->transform().Position().y, 0.5f, 0.05f) << "lands once restored";

    // The crate is already resting on the floor here, so the new rule must also end a contact that
    // exists, not just prevent new ones.
    crate->gameObject().SetLayer(9);
    Physics::IgnoreLayerCollision(9, 0);
    f.Frames(40);
    EXPECT_LT(crate->transform().Position().y, -1.0f) << "the layer matrix lets it through";
}

namespace {
// Builds more level when something leaves it, as a spawner volume might.
class SpawnOnExit : public Behaviour {
public:
    int exits = 0;
    void OnTriggerExit(Collider&) override {
        ++exits;
        // Adds many colliders while the world is still busy removing one, so any list it is
        // walking is likely to grow under it. They are placed at x = 100, clear of the zone and of
        // the test's ray.
        for (int i = 0; i < 64; ++i) {
            auto* go = GameObject::Create("Spawned");
            go->transform().SetPosition({100, 0, 0});
            go->AddComponent<BoxCollider>();
        }
    }
};
} // namespace
VREX_REFLECT(SpawnOnExit) {
    t.Base<Behaviour>();
}

TEST(Trigger, AnExitCallbackMayAddCollidersWhileOneLeaves) {
    PhysicsFixture f;
    auto* zone = f.Box("Zone", {0, 0, 0}, {2, 2, 2}, true);
    auto* spawner = zone->gameObject().AddComponent<SpawnOnExit>();
    auto* ball = f.Box("Ball", {0, 0, 0}, {0.5f, 0.5f, 0.5f});
    f.Body(*ball)->SetIsKinematic(true);
    f.Frames(2);
    ball->SetEnabled(false);
    EXPECT_EQ(spawner->exits, 1);
    // The ray runs down from y = 5 to y = -5 through the ball's place. Triggers are ignored, so
    // the zone around it cannot count as a hit.
    EXPECT_FALSE(
        Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), 10, {}, QueryTriggerInteraction::Ignore))
        << "the ball is gone from the world";
    // Coming back after such a removal must work as well, so the same ray has to hit again.
    ball->SetEnabled(true);
    f.Frames(2);
    EXPECT_TRUE(
        Physics::Raycast(Vector3(0, 5, 0), Vector3(0, -1, 0), 10, {}, QueryTriggerInteraction::Ignore));
}
