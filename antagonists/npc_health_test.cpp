/*
 * Checks the antagonist's health, head look, patrol point and attack volume in a small simulated
 * world. Each test builds its own NpcWorld, steps it by frames or seconds and reads the public
 * fields. The health tests follow one path: a message reaches a body part, the health drops, the
 * next Update takes the body down, and a timed revive restores it. At least one frame runs before
 * the checks, because the components finish their setup in Start.
 */
#include "antagonists/attack_trigger.h"
#include "antagonists/npc_body_part.h"
#include "antagonists/npc_look_at.h"
#include "antagonists/npc_test_support.h"
#include "antagonists/patrol_point.h"
#include "engine/physics/physics.h"
#include "flow/trigger_objective.h"

#include <gtest/gtest.h>

using engine::Vector3;
using Kind = ZombieBehaviour::NpcType;

namespace {
// The hips object itself, the top of the bone chain that NPCHealth caches.
engine::GameObject* Bone(ZombieBehaviour& npc) {
    return &npc.npcHealth->Hips->gameObject();
}
} // namespace

TEST(NPCHealth, BonesBecomeFleshAndHitsOnThemReachTheHealth) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    // The lamp hangs from the antagonist's root, beside the hips and not below them, so the
    // collider search that starts at Hips leaves it out.
    auto* outside = engine::GameObject::Create("Lamp");
    outside->transform().SetParent(&npc->transform(), false);
    outside->AddComponent<engine::BoxCollider>();
    w.Frames(1);
    engine::GameObject* bone = Bone(*npc);
    ASSERT_TRUE(bone);
    EXPECT_TRUE(bone->CompareTag("Flesh"));
    EXPECT_TRUE(bone->GetComponent<NPCBodyPart>());
    EXPECT_FALSE(outside->CompareTag("Flesh")) << "only the skeleton under the hips";
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*bone->GetComponent<engine::Collider>(),
                                                    *npc->GetComponent<engine::CapsuleCollider>()))
        << "the bones never meet the body volume they lie in";

    // The message goes through the NPCBodyPart that Start added to the bone: 20 - 5 = 15.
    npc->npcHealth->Health = 20;
    bone->SendMessage("ApplyDamage", engine::Value(5));
    EXPECT_EQ(npc->npcHealth->Health, 15);
    EXPECT_TRUE(npc->npcHealth->damageTaken);
}

// A blow on a forearm is sent up the whole arm to the hips; the antagonist takes it once per
// blow, not once per bone, and the next blow counts again.
TEST(NPCHealth, AHitSentUpTheBoneChainCountsOnce) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    w.Frames(1);
    engine::GameObject* above = Bone(*npc);
    ASSERT_TRUE(above);
    // These bones come after NPCHealth has filled its cache, so each gets its NPCBodyPart and
    // health handle by hand.
    for (const char* name : {"Spine", "UpperArm", "Forearm"}) {
        auto* bone = engine::GameObject::Create(name);
        bone->transform().SetParent(&above->transform(), false);
        bone->AddComponent<engine::BoxCollider>()->SetSize({0.1f, 0.1f, 0.1f});
        bone->AddComponent<NPCBodyPart>()->health.Reset(npc->npcHealth.Get());
        above = bone;
    }
    // The one message reaches four body parts: forearm, upper arm, spine and hips. The first
    // records its number in lastHitMessage and the other three return, so 50 becomes 40; counted
    // per bone it would be 10.
    npc->npcHealth->Health = 50;
    above->SendMessageUpwards("ApplyDamage", engine::Value(10));
    EXPECT_EQ(npc->npcHealth->Health, 40);
    w.Frames(1);
    above->SendMessageUpwards("ApplyDamage", engine::Value(10));
    EXPECT_EQ(npc->npcHealth->Health, 30);
    // The pellets of one shotgun round are a message each, all in one frame, on any bones.
    above->SendMessage("ApplyDamage", engine::Value(2));
    above->SendMessage("ApplyDamage", engine::Value(2));
    Bone(*npc)->SendMessage("ApplyDamage", engine::Value(2));
    // Each SendMessage has its own number, so none is dropped: 30 - 3 * 2 = 24.
    EXPECT_EQ(npc->npcHealth->Health, 24) << "three pellets, three hits";
}

// Zero health takes the body down: physics bodies, the AI off, the objective fired once; the
// revive brings it back up after its wait. The player's collider never collides with the bones.
TEST(NPCHealth, ZeroHealthBringsTheLifelessPostureAndTheReviveUndoesIt) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    auto* objective = npc->gameObject().AddComponent<TriggerObjective>();
    (void)objective;
    NPCHealth* body = npc->npcHealth.Get();
    body->reviveWait = 3;
    auto* marker = engine::GameObject::Create("Marker");
    // Starts hidden, so that finding it active later proves Ragdoll switched it on.
    marker->SetActive(false);
    body->Trigger.Reset(marker);
    w.Frames(1);
    engine::GameObject* bone = Bone(*npc);
    auto* rb = bone->GetComponent<engine::Rigidbody>();
    auto* boneCollider = bone->GetComponent<engine::Collider>();
    auto* playerCollider = w.player->GetComponent<engine::Collider>();

    // Damage does not clamp: 20 - 25 leaves -5, and the next hit returns early because health is
    // no longer above zero. Only Update brings it back to 0.
    body->Health = 20;
    body->Damage(25);
    EXPECT_EQ(body->Health, -5);
    body->Damage(5);
    EXPECT_EQ(body->Health, -5) << "a body at zero takes no more";
    // This frame's Update calls Ragdoll(true), which also starts the three-second wait of Revive.
    w.Frames(1);
    EXPECT_EQ(body->Health, 0);
    EXPECT_TRUE(body->isDead);
    EXPECT_TRUE(npc->isDead);
    EXPECT_FALSE(rb->isKinematic);
    EXPECT_FALSE(boneCollider->isTrigger);
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*boneCollider, *playerCollider));
    EXPECT_FALSE(npc->_Animator->Enabled());
    EXPECT_FALSE(npc->GetComponent<engine::CapsuleCollider>()->Enabled());
    EXPECT_TRUE(marker->ActiveInHierarchy()) << "the lifeless posture shows its trigger object";

    // Halfway through the wait, the hips must have dropped from their standing height of 1 under
    // gravity.
    w.Seconds(1.5f);
    EXPECT_LT(bone->transform().Position().y, 0.5f) << "the hips fell to the floor";

    // 1.5 + 1.6 = 3.1 seconds, just past the wait of 3.
    w.Seconds(1.6f);
    EXPECT_EQ(body->Health, 100);
    // The exact height comes from standingPose, recorded in Awake and put back by Ragdoll(false).
    EXPECT_EQ(bone->transform().LocalPosition(), Vector3(0, 1, 0)) << "standing on its legs again";
    EXPECT_FALSE(body->isDead);
    EXPECT_FALSE(npc->isDead);
    EXPECT_TRUE(rb->isKinematic);
    EXPECT_TRUE(boneCollider->isTrigger);
    // Both postures ignore the player's collider, so the revive does not bring the collision back.
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*boneCollider, *playerCollider));
    EXPECT_TRUE(npc->_Animator->Enabled());
}

TEST(NPCHealth, TheDownedAntagonistNeitherSeesNorChases) {
    NpcWorld w;
    w.BuildNavMesh();
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    w.Frames(1);
    npc->npcHealth->Damage(500);
    w.Frames(1);
    // The player is placed only after the AI is off, so the check covers what a downed antagonist
    // does.
    w.PlacePlayer({0, 0, 0}, 3, 0);
    w.Frames(3);
    EXPECT_FALSE(npc->playerChased);
}

// The head leads the antagonist's turn towards what it now faces, easing in from the start; a
// point fixed where it faced at the start would keep its head turned back there.
TEST(NPCLookAt, EasesInAndFollowsTheTurnOfTheBody) {
    NpcWorld w;
    ZombieBehaviour* npc = w.Npc(Kind::Brumlok, {0, 0, 0});
    auto* head = engine::GameObject::Create("Head");
    head->transform().SetParent(&npc->transform(), false);
    head->transform().SetLocalPosition({0, 1.6f, 0});
    auto* look = npc->gameObject().AddComponent<NPCLookAt>();
    look->head.Reset(&head->transform());
    w.Frames(1);
    auto* animator = npc->GetComponent<engine::Animator>();
    float weightAfter = -1;
    // The weight grows by dt / lookAtHeatTime per call, about 0.1 here: the fifth call gives about
    // 0.5 and the tenth reaches 1, where it is capped.
    for (int i = 0; i < 10; ++i) {
        w.Frames(1);
        look->OnAnimatorIK(0);
        if (i == 4) weightAfter = look->lookAtWeight;
    }
    EXPECT_NEAR(weightAfter, 0.5f, 0.06f) << "halfway after 0.1 s";
    EXPECT_FLOAT_EQ(look->lookAtWeight, 1);
    // One unit ahead of the head at (0, 1.6, 0), facing +z.
    EXPECT_NEAR(glm::distance(animator->LookAtPosition(), Vector3(0, 1.6f, 1)), 0, 1e-3f);

    // A yaw of 90 degrees turns forward from +z to +x. The look direction follows by at most 6.28
    // radians a second, so this quarter turn needs about 0.25 s; thirty frames leave ample time.
    npc->transform().SetEulerAngles({0, 90, 0});
    for (int i = 0; i < 30; ++i) {
        w.Frames(1);
        look->OnAnimatorIK(0);
    }
    EXPECT_NEAR(glm::distance(animator->LookAtPosition(), Vector3(1, 1.6f, 0)), 0, 1e-2f)
        << "looking to the right, where the body now faces";
}

TEST(PatrolPoint, RaisesInTriggerOnlyForTheFramesThePlayerIsThere) {
    NpcWorld w;
    auto* go = engine::GameObject::Create("Point");
    go->transform().SetPosition({0, 0, 0});
    auto* point = go->AddComponent<PatrolPoint>();
    point->radius = 1;
    w.player->transform().SetPosition({0, 0, 2.5f}); // the sweep reaches 2 m ahead + the capsule's 0.3
    w.Frames(1);
    point->Update();
    // Kept in a local, since the second Update below writes the same flag again.
    bool far = point->InTrigger;
    w.player->transform().SetPosition({0, 0, 1.5f});
    // No frame runs between the move and the query, so physics has to be given the player's new
    // place by hand.
    engine::Physics::SyncTransforms();
    point->Update();
    EXPECT_FALSE(far);
    EXPECT_TRUE(point->InTrigger);
    w.Frames(1);
    EXPECT_FALSE(point->InTrigger) << "dropped after the frame's steps";
}

TEST(AttackTrigger, NotesThePlayerOnlyWhileEnabled) {
    NpcWorld w;
    auto* volume = w.Box("Sensor", {5, 1, 5}, {2, 2, 2}, true);
    auto* sensor = volume->AddComponent<AttackTrigger>();
    w.Frames(1);
    // The box spans 4 to 6 in x and z and 0 to 2 in y, so the player now stands inside it.
    w.player->transform().SetPosition({5, 0, 5});
    w.Frames(3);
    EXPECT_TRUE(sensor->PlayerInTrigger);
    sensor->Enabled = false;
    // The player has not moved and no exit event comes; it is Update that clears the flag.
    w.Frames(1);
    EXPECT_FALSE(sensor->PlayerInTrigger);
}
