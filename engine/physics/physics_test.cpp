/*
 * Checks the physics queries against small scenes whose answers can be worked out by hand. Each
 * test creates its PhysicsFixture first, because the objects placed afterwards need its runtime,
 * then queries and compares names, distances or misses. Only the test of moved colliders steps
 * frames; elsewhere a query has to pick up new and changed colliders by itself. Distances run to
 * the surface, so a box of size 1 centred at z 5 is met at 4.5 from the origin.
 */
#include "engine/physics/physics.h"

#include "engine/core/reflect.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/mesh_collider.h"
#include "engine/physics/physics_pointer.h"
#include "engine/physics/physics_test_support.h"

#include <gtest/gtest.h>

#include <functional>

using namespace engine;
using namespace engine::testing;

VREX_REFLECT(engine::testing::ContactLog) {
    t.Base<Behaviour>();
}

namespace {

// Compares each axis by itself, so a failure names the component that is off.
void ExpectNear(const Vector3& a, const Vector3& b, float tol = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

} // namespace

// The crate spans z 4 to 6, so a ray from z 0 meets its near face at 4, with the normal pointing
// back at the start. A limit of 3.9 ends just before it.
TEST(Raycast, HitsABoxFromOutsideAtItsFaceAndNotFromInside) {
    PhysicsFixture f;
    f.Box("Crate", {0, 0, 5}, {2, 2, 2});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 0.5f, 0), Vector3(0, 0, 1), hit, 100));
    ExpectNear(hit.point, {0, 0.5f, 4});
    ExpectNear(hit.normal, {0, 0, -1});
    EXPECT_NEAR(hit.distance, 4, 1e-3f);
    EXPECT_EQ(hit.collider()->Name(), "Crate");
    // The crate has no body, so transform() falls back to the collider's own.
    EXPECT_EQ(hit.transform(), &hit.collider()->transform());

    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 5), Vector3(0, 0, 1), hit, 100)) << "start inside the box";
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 0, 0), Vector3(0, 0, 1), hit, 3.9f)) << "too short";
    EXPECT_TRUE(Physics::Linecast(Vector3(0, 0, 0), Vector3(0, 0, 10)));
}

// Only a start within the capsule's rounded volume counts as inside: a start level with its
// body but metres away still hits it.
TEST(Raycast, HitsAStandingCapsuleFromLevelWithItsBodyAndNotFromInside) {
    // Radius 0.4 and height 2 around a centre at y 1 make a figure standing from y 0 to 2. A ray
    // at y 1.2 meets the straight part of its side at z 5 - 0.4 = 4.6, while a start at z 5.1 is
    // only 0.1 from the axis and so lies inside.
    PhysicsFixture f;
    auto* go = GameObject::Create("Figure");
    go->transform().SetPosition({0, 0, 5});
    auto* capsule = go->AddComponent<CapsuleCollider>();
    capsule->radius = 0.4f;
    capsule->height = 2;
    capsule->SetCenter({0, 1, 0});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 1.2f, 0), Vector3(0, 0, 1), hit, 10));
    EXPECT_NEAR(hit.distance, 4.6f, 1e-3f);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, 1.2f, 5.1f), Vector3(0, 0, 1), hit, 10)) << "start inside it";
}

// No frame is stepped between the moves and the casts, so the raycast itself must bring the new
// position in. At z 3 the near face is at 2.5.
TEST(Raycast, FollowsAMovedTransformWithinTheFrame) {
    PhysicsFixture f;
    auto* box = f.Box("Door", {0, 0, 5}, {1, 1, 1});
    box->transform().SetPosition({10, 0, 5});
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 100));
    box->transform().SetPosition({0, 0, 3});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit, 100));
    EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
}

// A ray far from a collider that moved does not bring its bounds up to date; whatever ran
// before, every query meets the collider where it is now and never where it was.
TEST(Raycast, FindsAMovedColliderWhereItIsWhateverQueriesCameBefore) {
    PhysicsFixture f;
    auto* box = f.Box("Crate", {0, 0, 5}, {1, 1, 1});
    // Gives the far ray at x -50 something to hit, so its result shows that the query really ran.
    f.Box("Wall", {-50, 0, 5}, {1, 1, 1});
    // Lets the world settle with both boxes in place, so the moves below start from established
    // bounds.
    f.Frames(3);
    const Vector3 ahead(0, 0, 1);
    auto reaches = [&](float x) { return Physics::Raycast(Vector3(x, 0, 0), ahead, 100); };

    box->transform().SetPosition({10, 0, 5});
    // The far ray has to come first: it is the query that may leave the crate's new bounds
    // pending, and the next two then show that no stale place is used.
    EXPECT_TRUE(reaches(-50)) << "a far ray";
    EXPECT_FALSE(reaches(0)) << "where it was";
    EXPECT_TRUE(reaches(10)) << "where it is";

    box->transform().SetPosition({20, 0, 5});
    EXPECT_TRUE(reaches(-50));
    EXPECT_FALSE(reaches(10));
    EXPECT_TRUE(Physics::CheckSphere({20, 0, 5}, 0.1f)) << "an overlap after the far rays";

    // Beyond the world's bounds as they were: an endless ray must still reach it.
    box->transform().SetPosition({0, 0, 5000});
    EXPECT_TRUE(reaches(-50));
    RaycastHit hit;
    // No distance is given, so the limit is Infinity; the helper above stops at 100 and could not
    // reach the crate. The near face is at 5000 - 0.5 = 4999.5, with a wider tolerance for float
    // error at that range.
    ASSERT_TRUE(Physics::Raycast(Vector3(0), ahead, hit));
    EXPECT_NEAR(hit.distance, 4999.5f, 0.1f);

    // Gone while its bounds wait: nothing is left behind for the next query or step.
    box->transform().SetPosition({30, 0, 5});
    EXPECT_TRUE(reaches(-50));
    // The far ray has just run, so the crate is destroyed while its update may still be waiting.
    // The cast and the two frames after it would run into any entry left behind.
    Runtime::Current().DestroyImmediate(&box->gameObject());
    EXPECT_FALSE(reaches(30));
    f.Frames(2);
    EXPECT_TRUE(reaches(-50));
}

// Each change a script can make, to the collider's object or an ancestor, shows in the very next
// query. Box: 1 x 1 x 1 at local (0, 0, 5) under Parent at (10, 0, 0).
TEST(Query, SeesEveryChangeToAColliderOrItsAncestorsAtOnce) {
    // Each change is probed at a point that is covered only once the change has taken effect. The
    // flag oldPlaceEmpties is false where the box grows or turns about its centre and so still
    // covers its old position.
    struct Case {
        const char* name;
        std::function<void(BoxCollider& box, Transform& parent, Transform& other)> change;
        Vector3 nowCovered; // relative to the box's world position after the change
        bool oldPlaceEmpties;
    } cases[] = {
        {"own position",
         [](BoxCollider& b, Transform&, Transform&) {
             b.transform().SetPosition({20, 0, 0});
         },
         {0, 0, 0},
         true},
        {"own rotation",
         [](BoxCollider& b, Transform&, Transform&) {
             b.SetSize({4, 1, 1});
             // Pushes the new size in first, so that the rotation is the only change waiting when
             // the query comes.
             Physics::SyncTransforms();
             // Turns the 4 unit side from X to Z. The box then reaches 2 along Z, which covers the
             // probe at 1.5; before the turn it reached only 0.5.
             b.transform().SetEulerAngles({0, 90, 0});
         },
         {0, 0, 1.5f},
         false},
        {"own scale",
         [](BoxCollider& b, Transform&, Transform&) {
             // Half of 6 is 3, so a probe at 2.5 lies inside only when the scale has been applied.
             b.transform().SetLocalScale({6, 1, 1});
         },
         {2.5f, 0, 0},
         false},
        {"parent position",
         [](BoxCollider&, Transform& p, Transform&) {
             p.SetPosition({0, 0, 0});
         },
         {0, 0, 0},
         true},
        {"parent rotation",
         [](BoxCollider&, Transform& p, Transform&) {
             // The box sits 5 along the parent's Z axis, so a quarter turn swings it onto the X
             // axis, away from (10, 0, 5).
             p.SetEulerAngles({0, 90, 0});
         },
         {0, 0, 0},
         true},
        {"parent scale",
         [](BoxCollider&, Transform& p, Transform&) {
             // Scales both the offset and the box: the centre moves from z 5 to 10 and the half
             // size grows to 1. The probe at 0.8 would miss a box that had moved but kept its half
             // size of 0.5.
             p.SetLocalScale({2, 2, 2});
         },
         {0.8f, 0, 0},
         true},
        {"new parent",
         [](BoxCollider& b, Transform&, Transform& o) { b.transform().SetParent(&o, false); },
         {0, 0, 0},
         true},
        {"size",
         [](BoxCollider& b, Transform&, Transform&) {
             b.SetSize({4, 1, 1});
         },
         {1.5f, 0, 0},
         false},
        {"centre",
         [](BoxCollider& b, Transform&, Transform&) {
             // Moves the shape but not the transform: it now spans 2.5 to 3.5 along Z from the
             // object, so the object's own position is empty.
             b.SetCenter({0, 0, 3});
         },
         {0, 0, 3},
         true},
        {"parent position, moving the body the box belongs to",
         [](BoxCollider&, Transform& p, Transform&) {
             p.gameObject().AddComponent<Rigidbody>()->SetIsKinematic(true);
             // The body must be in the world before the parent moves, otherwise the case would
             // test adding a body and not moving one.
             Physics::SyncTransforms();
             p.SetPosition({0, 0, 0});
         },
         {0, 0, 0},
         true},
    };
    for (const Case& c : cases) {
        PhysicsFixture f;
        auto* parent = GameObject::Create("Parent");
        parent->transform().SetPosition({10, 0, 0});
        auto* other = GameObject::Create("Other");
        other->transform().SetPosition({-20, 0, 0});
        auto* box = f.Box("Box", {0, 0, 0}, {1, 1, 1});
        box->transform().SetParent(&parent->transform());
        // Set after the parent, so the box is at (10, 0, 5) in the world whatever SetParent did to
        // its local position.
        box->transform().SetLocalPosition({0, 0, 5});
        const Vector3 old = box->transform().Position();
        // Besides checking the setup, this query brings the collider into the world at its old
        // place, so the later ones test an update and not a first insertion.
        ASSERT_TRUE(Physics::CheckSphere(old, 0.05f)) << c.name;
        c.change(*box, parent->transform(), other->transform());
        Vector3 covered = box->transform().Position() + c.nowCovered;
        EXPECT_TRUE(Physics::CheckSphere(covered, 0.05f)) << c.name;
        if (c.oldPlaceEmpties) {
            EXPECT_FALSE(Physics::CheckSphere(old, 0.05f)) << c.name;
        }
    }
}

// Volume is a trigger at z 2, Wall is on layer 8 at z 4 and Far is at z 6, so the object found
// shows which ones the filter let through. With mask 1 << 0 and triggers ignored, Volume drops out
// as a trigger and Wall by its layer, leaving Far.
TEST(Raycast, MasksTriggersAndTheNearestHit) {
    PhysicsFixture f;
    f.rt.Settings().layers[8] = "Walls";
    auto* volume = f.Box("Volume", {0, 0, 2}, {1, 1, 1}, true);
    auto* wall = f.Box("Wall", {0, 0, 4}, {1, 1, 1});
    wall->gameObject().SetLayer(8);
    auto* far = f.Box("Far", {0, 0, 6}, {1, 1, 1});
    (void)volume;
    (void)far;
    struct Case {
        std::optional<int> mask;
        QueryTriggerInteraction q;
        const char* expected;
    } cases[] = {
        {std::nullopt, QueryTriggerInteraction::UseGlobal, "Volume"},
        {std::nullopt, QueryTriggerInteraction::Ignore, "Wall"},
        {1 << 8, QueryTriggerInteraction::UseGlobal, "Wall"},
        {1 << 0, QueryTriggerInteraction::Ignore, "Far"},
        {1 << 5, QueryTriggerInteraction::UseGlobal, nullptr},
    };
    for (const Case& c : cases) {
        RaycastHit hit;
        bool got = Physics::Raycast(Vector3(0), Vector3(0, 0, 1), hit, 100, c.mask, c.q);
        // A null name stands for an expected miss, after which hit holds nothing to compare.
        if (!c.expected) {
            EXPECT_FALSE(got);
            continue;
        }
        ASSERT_TRUE(got) << c.expected;
        EXPECT_EQ(hit.collider()->Name(), c.expected);
    }
    auto all = Physics::RaycastAll(Vector3(0), Vector3(0, 0, 1));
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider()->Name(), "Volume");
    EXPECT_EQ(all[2].collider()->Name(), "Far");
}

TEST(Raycast, IgnoresAnInactiveOrDisabledCollider) {
    PhysicsFixture f;
    auto* box = f.Box("Crate", {0, 0, 3}, {1, 1, 1});
    box->SetEnabled(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 10));
    // Enabled again so that the last cast fails because of the inactive object alone.
    box->SetEnabled(true);
    EXPECT_TRUE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 10));
    box->gameObject().SetActive(false);
    EXPECT_FALSE(Physics::Raycast(Vector3(0), Vector3(0, 0, 1), 10));
}

TEST(Raycast, HitsAMeshFromItsFrontAndReportsABadMesh) {
    PhysicsFixture f;
    auto* mesh = static_cast<CollisionMesh*>(
        f.rt.Assets().AddAsset(std::make_unique<CollisionMesh>(), "meshes/floor"));
    mesh->vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    // The first two triangles are wound so that their normals point up: for 0, 2, 1 the edges (10,
    // 0, 10) and (10, 0, 0) have a cross product along +Y. The third uses index 9 where only 0 to
    // 3 exist; it must be logged while the rest of the floor still works.
    mesh->triangles = {0, 2, 1, 0, 3, 2, 0, 1, 9};
    auto* go = GameObject::Create("Floor");
    go->AddComponent<MeshCollider>()->SetSharedMesh(mesh);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(1, 3, 1), Vector3(0, -1, 0), hit, 10));
    EXPECT_NEAR(hit.distance, 3, 1e-3f);
    ExpectNear(hit.normal, {0, 1, 0});
    EXPECT_FALSE(Physics::Raycast(Vector3(1, -3, 1), Vector3(0, 1, 0), 10)) << "back face";
    EXPECT_TRUE(f.log.Contains(LogLevel::Error, "out of range"));
}

// Around contains the start, so the single cast passes over it and meets Ahead when the sphere's
// front touches z 4.5, after 4.5 - 0.25 = 4.25. The All form lists Around as well, at exactly 0.
TEST(SphereCast, SkipsStartOverlapsUnlessAllHitsAreAsked) {
    PhysicsFixture f;
    f.Box("Around", {0, 0, 0}, {1, 1, 1});
    f.Box("Ahead", {0, 0, 5}, {1, 1, 1});
    RaycastHit hit;
    ASSERT_TRUE(Physics::SphereCast(Vector3(0), 0.25f, Vector3(0, 0, 1), hit, 10));
    EXPECT_EQ(hit.collider()->Name(), "Ahead");
    EXPECT_NEAR(hit.distance, 4.25f, 0.02f);
    auto all = Physics::SphereCastAll(Vector3(0), 0.25f, Vector3(0, 0, 1));
    ASSERT_EQ(all.size(), 2u) << "unbounded";
    EXPECT_EQ(all[0].collider()->Name(), "Around");
    EXPECT_EQ(all[0].distance, 0);
    EXPECT_EQ(all[1].collider()->Name(), "Ahead");

    // The capsule's front starts at z -2.75 and Around's face is at -0.5, which leaves 2.25 to
    // travel.
    ASSERT_TRUE(
        Physics::CapsuleCast(Vector3(0, -0.5f, -3), Vector3(0, 0.5f, -3), 0.25f, Vector3(0, 0, 1), hit, 10));
    EXPECT_EQ(hit.collider()->Name(), "Around");
    EXPECT_NEAR(hit.distance, 2.25f, 0.02f);
}

TEST(Overlap, FindsTouchingCollidersInCreationOrder) {
    PhysicsFixture f;
    // B is created before A, so the expected order cannot come from sorting by name. The boxes
    // begin 0.5 either side of the origin, within the sphere's 0.75.
    f.Box("B", {1, 0, 0}, {1, 1, 1});
    f.Box("A", {-1, 0, 0}, {1, 1, 1});
    f.Box("Far", {10, 0, 0}, {1, 1, 1});
    auto found = Physics::OverlapSphere(Vector3(0), 0.75f);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[0]->Name(), "B");
    EXPECT_EQ(found[1]->Name(), "A");
    EXPECT_EQ(Physics::OverlapBox(Vector3(10, 0, 0), Vector3(0.1f)).size(), 1u);
    EXPECT_EQ(Physics::OverlapCapsule(Vector3(-1, -3, 0), Vector3(-1, 3, 0), 0.1f).size(), 1u);
    // Radius 0 takes the point test, and the point is the centre of B. The sphere in the next
    // check reaches down only to y 2, well above the boxes' tops at 0.5.
    EXPECT_TRUE(Physics::CheckSphere(Vector3(1, 0, 0), 0));
    EXPECT_FALSE(Physics::CheckSphere(Vector3(0, 3, 0), 1));
}

namespace {
class Clickable : public Behaviour, public IColliderClickHandler {
public:
    int clicks = 0;
    void OnColliderClick() override { ++clicks; }
};
} // namespace
VREX_REFLECT(Clickable) {
    t.Base<Behaviour>();
}

// The second click is made with the near handler disabled but its collider still enabled, so the
// ray stops at the same box and the click must not pass through to the far one.
TEST(PhysicsPointer, AClickReachesTheNearestColliderOnly) {
    PhysicsFixture f;
    auto* nearBox = f.Box("Near", {0, 0, 2}, {1, 1, 1});
    auto* farBox = f.Box("Far", {0, 0, 5}, {1, 1, 1});
    auto* nearClick = nearBox->gameObject().AddComponent<Clickable>();
    auto* farClick = farBox->gameObject().AddComponent<Clickable>();
    EXPECT_EQ(PhysicsPointer::ClickAt(Ray{Vector3(0), Vector3(0, 0, 1)}), &nearBox->gameObject());
    EXPECT_EQ(nearClick->clicks, 1);
    EXPECT_EQ(farClick->clicks, 0);
    nearClick->SetEnabled(false);
    PhysicsPointer::ClickAt(Ray{Vector3(0), Vector3(0, 0, 1)});
    EXPECT_EQ(nearClick->clicks, 1) << "a disabled handler is not called, and the collider still blocks";
    EXPECT_EQ(farClick->clicks, 0);
}

// The centre offset puts the crate at y 0 to 2 and z 3 to 5. The ray at y 1.5 would pass over a
// box whose offset was lost, and the one at y -0.5 would hit it.
TEST(ColliderData, LoadsFromSceneJson) {
    PhysicsFixture f;
    Json scene = Json::parse(R"({"objects":[{"name":"Crate","position":[0,0,4],"components":[
        {"type":"BoxCollider","fields":{"center":[0,1,0],"size":[2,2,2],"isTrigger":false}},
        {"type":"Rigidbody","fields":{"mass":3,"isKinematic":true,"collisionDetectionMode":"Continuous"}}]}]})");
    f.rt.LoadSceneFromJson(scene, "Test", "test.json");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vector3(0, 1.5f, 0), Vector3(0, 0, 1), hit, 10));
    EXPECT_NEAR(hit.distance, 3, 1e-3f);
    // Asserted because the next line dereferences the body; it also shows that the loaded
    // Rigidbody was attached to the collider.
    ASSERT_NE(hit.rigidbody(), nullptr);
    EXPECT_EQ(hit.rigidbody()->mass, 3);
    EXPECT_FALSE(Physics::Raycast(Vector3(0, -0.5f, 0), Vector3(0, 0, 1), 10)) << "the centre lifts the box";
}
