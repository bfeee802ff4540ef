/*
 * Checks how world objects react to impacts, hiding, use by an NPC and being dragged, by building
 * small scenes in code and reading public state afterwards. A scene fixture must exist before any
 * object is created, and it advances the scene by frames or seconds. Tests that involve NPCs or
 * the game manager's flags go through World, which adds a manager to the fixture; the others use
 * the fixture alone. Timed results are checked only after the scene has been stepped far enough.
 */
#include "antagonists/zombie_behaviour.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/scene_fixture.h"
#include "framework/vrex_game_manager.h"
#include "player/interact_manager.h"
#include "player/inventory.h"
#include "world/drag_rigidbody.h"
#include "world/dynamic_object.h"
#include "world/impact_effect.h"
#include "world/interactive_item.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::testing::SceneFixture;

namespace {
// The fixture is a member, so it is built before the constructor body creates the manager and is
// destroyed together with World. One frame runs before any test code touches gm.
struct World {
    SceneFixture f;
    Vrex_GameManager* gm = nullptr;
    World() {
        GameObject* manager = GameObject::Create("GameManager");
        manager->AddComponent<Inventory>();
        gm = manager->AddComponent<Vrex_GameManager>();
        f.Frames(1);
    }
    // Adds the NPC to the manager's list as well as to the scene. The position is set here, so
    // NPCs given the same reach differ only in how far away they stand.
    ZombieBehaviour* Npc(engine::Vector3 at, float reach) {
        auto* z = GameObject::Create("Npc")->AddComponent<ZombieBehaviour>();
        z->transform().SetPosition(at);
        z->attractionDistance = reach;
        gm->Npc.emplace_back(z);
        return z;
    }
};
} // namespace

TEST(ImpactEffect, LoudImpactsDrawNearbyAntagonistsForThreeSecondsAndRearmAfterOne) {
    World w;
    ZombieBehaviour* near = w.Npc({3, 0, 0}, 5);
    // Same reach of 5 as the near one, but 30 units out instead of 3, so distance alone decides
    // who hears the box.
    ZombieBehaviour* far = w.Npc({30, 0, 0}, 5);
    GameObject* box = GameObject::Create("Box");
    auto* source = box->AddComponent<engine::AudioSource>();
    auto* impact = box->AddComponent<ImpactEffect>();
    impact->impactSounds.emplace_back(engine::AudioClip::Create("thud", 0.5f));
    impact->impactDetectAt = 0.5f;

    w.f.Frames(1);
    EXPECT_FALSE(impact->canHit);
    impact->AttractNPC(400);
    EXPECT_EQ(near->LastSoundObject.Get(), nullptr) << "not armed in its first second";
    // Goes slightly past the one-second arming delay, so the check does not sit exactly on the
    // boundary.
    w.f.Seconds(1.05f);
    ASSERT_TRUE(impact->canHit);
    impact->AttractNPC(400);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(near->LastSoundObject.Get(), box);
    EXPECT_EQ(far->LastSoundObject.Get(), nullptr);
    EXPECT_FALSE(impact->canHit);
    // Covers two timers at once: the one-second rearm and the three-second memory of the sound.
    w.f.Seconds(3.0f);
    EXPECT_EQ(near->LastSoundObject.Get(), nullptr) << "forgotten 3 s after the loud impact";
    ASSERT_TRUE(impact->canHit);
    // A soft knock (volume 0.3) plays but draws nobody.
    impact->AttractNPC(3);
    // 0.3 is below the impactDetectAt of 0.5, so the flag stays down.
    EXPECT_FALSE(impact->Impact);
    EXPECT_EQ(near->LastSoundObject.Get(), nullptr);
}

TEST(InteractiveItem, DisableObjectHidesTheItemAndStopsItsBody) {
    SceneFixture f;
    GameObject* item = GameObject::Create("Can");
    auto* body = item->AddComponent<engine::Rigidbody>();
    // Starts as Continuous so that the Discrete expected below has to come from a change.
    body->collisionDetectionMode = engine::CollisionDetectionMode::Continuous;
    auto* collider = item->AddComponent<engine::BoxCollider>();
    GameObject* child = GameObject::Create("Label");
    child->transform().SetParent(&item->transform());
    auto* it = item->AddComponent<InteractiveItem>();
    f.Frames(1);
    // The argument is the wanted state, not a request to disable: true leaves the collider on,
    // false hides the item.
    it->DisableObject(true);
    EXPECT_TRUE(collider->Enabled());
    it->DisableObject(false);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);
    EXPECT_EQ(body->collisionDetectionMode, engine::CollisionDetectionMode::Discrete);
    EXPECT_FALSE(collider->Enabled());
    EXPECT_FALSE(child->ActiveSelf());
}

TEST(DynamicObject, AntagonistsOpenOnlyUnlockedAnimatedDoorsDrawersAndLevers) {
    SceneFixture f;
    // Each refused row differs from an accepted one in a single setting, so a failure points at
    // that condition. For example, "held" is the drawer row with latched set to true.
    struct Case {
        const char* what;
        DynamicObject::Type_Dynamic type;
        DynamicObject::Type_Use use;
        DynamicObject::Type_Interact interact;
        bool latched;
        bool opens;
    };
    using D = DynamicObject;
    std::vector<Case> cases{
        {"door", D::Type_Dynamic::Door, D::Type_Use::Normal, D::Type_Interact::Animation, false, true},
        {"drawer", D::Type_Dynamic::Drawer, D::Type_Use::Normal, D::Type_Interact::Animation, false, true},
        {"lever", D::Type_Dynamic::Lever, D::Type_Use::Normal, D::Type_Interact::Animation, false, true},
        {"locked", D::Type_Dynamic::Door, D::Type_Use::Locked, D::Type_Interact::Animation, false, false},
        {"jammed", D::Type_Dynamic::Drawer, D::Type_Use::Jammed, D::Type_Interact::Animation, false, false},
        {"dragged", D::Type_Dynamic::Door, D::Type_Use::Normal, D::Type_Interact::Mouse, false, false},
        {"valve", D::Type_Dynamic::Valve, D::Type_Use::Normal, D::Type_Interact::Animation, false, false},
        {"held", D::Type_Dynamic::Drawer, D::Type_Use::Normal, D::Type_Interact::Animation, true, false},
    };
    for (const Case& c : cases) {
        auto* door = GameObject::Create(c.what)->AddComponent<DynamicObject>();
        auto* animation = door->gameObject().AddComponent<engine::Animation>();
        // With automatic play off, a playing clip can only mean that the NPC's use started it.
        animation->playAutomatically = false;
        // The clip is registered as "open", the name that useAnim and IsPlaying refer to, whatever
        // its own name is.
        animation->AddClip(engine::AnimationClip::Create(std::string("open-") + c.what, 1.0f), "open");
        door->m_Animation.Reset(animation);
        door->useAnim = "open";
        door->dynamicType = c.type;
        door->useType = c.use;
        door->interactType = c.interact;
        door->Hold = c.latched;
        // True for both Locked and Jammed, so the flag agrees with useType in every row.
        door->isLocked = c.use != DynamicObject::Type_Use::Normal;
        door->UseObject_ForNpc();
        EXPECT_EQ(door->isOpened, c.opens) << c.what;
        EXPECT_EQ(animation->IsPlaying("open"), c.opens) << c.what;
    }
}

TEST(DragRigidbody, PickUpAndDropTellTheHudAndTheRay) {
    World w;
    GameObject* registry = GameObject::Create("Registry");
    auto* interact = registry->AddComponent<InteractManager>();
    auto* drag = registry->AddComponent<DragRigidbody>();
    GameObject* crate = GameObject::Create("Crate");
    auto* body = crate->AddComponent<engine::Rigidbody>();
    w.f.Frames(1);
    drag->PickUp(crate);
    // The flags are read one frame after the pick-up, and again one frame after the release.
    w.f.Frames(1);
    EXPECT_TRUE(drag->isObjectHeld);
    EXPECT_TRUE(w.gm->isHeld);
    EXPECT_TRUE(w.gm->isGrabbed);
    EXPECT_TRUE(interact->isHeld);
    EXPECT_FALSE(interact->crosshairVisible);
    // While held, the crate remains a simulated body and only loses gravity, which must return on
    // release.
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(body->useGravity);
    drag->Throw();
    w.f.Frames(1);
    EXPECT_FALSE(w.gm->isHeld);
    EXPECT_FALSE(w.gm->isGrabbed);
    EXPECT_FALSE(interact->isHeld);
    EXPECT_TRUE(interact->crosshairVisible);
    EXPECT_TRUE(body->useGravity);
    // The crate began without a parent and must end without one.
    EXPECT_EQ(crate->transform().Parent(), nullptr);
}
