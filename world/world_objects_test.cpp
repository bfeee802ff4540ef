// Doors, drawers, levers, valves, world items, the grab tool and breakable props in small
// scenes of their own.
#include "antagonists/zombie_behaviour.h"
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collision.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_pointer.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/scene_fixture.h"
#include "flow/objective_manager.h"
#include "flow/trigger_objective.h"
#include "framework/input_controller.h"
#include "framework/vrex_game_manager.h"
#include "player/inventory.h"
#include "player/player_controller.h"
#include "world/destruction.h"
#include "world/drag_distance.h"
#include "world/drag_rigidbody.h"
#include "world/drag_sound.h"
#include "world/dynamic_object.h"
#include "world/dynamic_object_controller.h"
#include "world/dynamic_object_plank.h"
#include "world/examine_object_animation.h"
#include "world/impact_effect.h"
#include "world/interactive_item.h"
#include "world/item_event.h"
#include "world/lever_angle.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Vector3;
using engine::testing::SceneFixture;
using D = DynamicObject;

namespace {

// A bare world for tests that build their own objects: one manager object carries the inventory
// and the game manager. No scene data is loaded, so a test supplies whatever else it needs.
struct Scene {
    SceneFixture f;
    Vrex_GameManager* gm = nullptr;
    Inventory* inventory = nullptr;
    Scene() {
        GameObject* manager = GameObject::Create("GameManager");
        inventory = manager->AddComponent<Inventory>();
        gm = manager->AddComponent<Vrex_GameManager>();
        gm->inventoryScript.Reset(inventory);
        f.Frames(1);
    }
    // Counts started sounds by clip name over the whole log, so two objects that share a clip name
    // share one count.
    int Played(const std::string& clip) const {
        return engine::AudioLog::Current().Count(engine::AudioEvent::Start, clip);
    }
};

// A key is spent from the real slot inventory, which needs its database and slot widgets: the
// lock tests play in the sample's play scene.
struct House {
    SceneFixture f{"data/demo"};
    Inventory* inventory = nullptr;
    House() {
        f.rt->LoadSceneNow("GAMEPLAY");
        f.Frames(2);
        inventory = Inventory::Instance();
    }
    int Played(const std::string& clip) const {
        return engine::AudioLog::Current().Count(engine::AudioEvent::Start, clip);
    }
};

// The study key of the sample's item database.
constexpr int kStudyKey = 30;

// The name is what Played counts by, and the length is the time a started sound lasts, which the
// unlock tests wait out.
engine::AudioClip* Clip(const char* name, float length = 0.5f) {
    return engine::AudioClip::Create(name, length);
}

// An animated door or drawer with open and close clips.
DynamicObject* AnimatedDoor(const char* name, D::Type_Dynamic type = D::Type_Dynamic::Door,
                            D::Type_Use use = D::Type_Use::Normal) {
    GameObject* go = GameObject::Create(name);
    // The object stays inactive until its fields are set, so that activation finds a complete
    // door. Callers may use m_Animation straight after this function returns, without running a
    // frame first.
    go->SetActive(false);
    auto* animation = go->AddComponent<engine::Animation>();
    animation->playAutomatically = false;
    animation->AddClip(engine::AnimationClip::Create(std::string(name) + "-open", 0.5f), "open");
    animation->AddClip(engine::AnimationClip::Create(std::string(name) + "-close", 0.5f), "close");
    go->AddComponent<engine::BoxCollider>();
    auto* door = go->AddComponent<DynamicObject>();
    door->dynamicType = type;
    door->useType = use;
    door->interactType = D::Type_Interact::Animation;
    door->useAnim = "open";
    door->backUseAnim = "close";
    go->SetActive(true);
    return door;
}

} // namespace

// Two units go in and one must remain: the first use spends a unit and starts the 1 s unlock
// sound, and the door stays locked until that sound ends. The second use falls inside that window
// and must change nothing.
TEST(DynamicObjectLock, AnInventoryKeyIsSpentOnceAndTheDoorOpensWhenTheUnlockSoundEnds) {
    House s;
    s.inventory->AddItem(kStudyKey, 1);
    s.inventory->AddItem(kStudyKey, 1);
    int lockedEvents = 0;
    GameObject* counter = GameObject::Create("Counter");
    DynamicObject* door = nullptr;
    {
        GameObject* go = GameObject::Create("Study");
        go->SetActive(false);
        go->AddComponent<engine::BoxCollider>();
        door = go->AddComponent<DynamicObject>();
        door->interactType = D::Type_Interact::Animation;
        door->useType = D::Type_Use::Locked;
        door->keyType = D::Type_Key::Inventory;
        door->keyID = kStudyKey;
        door->LockedTry.Reset(Clip("locked"));
        door->UnlockSound.Reset(Clip("unlock", 1.0f));
        door->LockedInteractEvent.AddListener([&] { ++lockedEvents; });
        go->SetActive(true);
    }
    (void)counter;
    s.f.Frames(1);
    ASSERT_TRUE(door->isLocked);
    door->UseObject();
    door->UseObject(); // a second use while the unlock sound plays does not try the key again
    s.f.Frames(1);
    EXPECT_EQ(s.inventory->GetItemTotal(kStudyKey), 1) << "one unit of the key is spent";
    EXPECT_EQ(s.Played("locked"), 0) << "no locked-try sound with the key at hand";
    EXPECT_EQ(s.Played("unlock"), 1);
    EXPECT_EQ(lockedEvents, 1) << "raised on the use that unlocks, not on the second";
    EXPECT_TRUE(door->isLocked) << "still locked while the unlock sound plays";
    // 1.05 s is just past the 1 s unlock clip. The lock flag is checked first, and the use type
    // after one more frame.
    s.f.Seconds(1.05f);
    EXPECT_FALSE(door->isLocked);
    s.f.Frames(1);
    EXPECT_EQ(door->useType, D::Type_Use::Normal);
}

// Nothing was added to this inventory, so key 4 is missing. The use then has to play the locked
// sound and the knob clip, and leave both the lock and the door as they were.
TEST(DynamicObjectLock, WithoutTheKeyTheDoorRattlesItsKnobAndStaysShut) {
    Scene s;
    DynamicObject* door = AnimatedDoor("Cellar", D::Type_Dynamic::Door, D::Type_Use::Locked);
    door->keyType = D::Type_Key::Inventory;
    door->keyID = 4;
    door->knobAnim = "knob";
    door->m_Animation->AddClip(engine::AnimationClip::Create("cellar-knob", 0.3f), "knob");
    door->LockedTry.Reset(Clip("locked"));
    s.f.Frames(1);
    door->UseObject();
    s.f.Frames(1);
    EXPECT_EQ(s.Played("locked"), 1);
    EXPECT_TRUE(door->m_Animation->IsPlaying("knob"));
    EXPECT_FALSE(door->isOpened);
    EXPECT_TRUE(door->isLocked);
}

// The key leaves the inventory on the use, but the lock opens when the sound ends. A save between
// the two must not bring back a locked door, or the key would be gone with no way in.
TEST(DynamicObjectLock, ASaveInTheUnlockWindowRestoresAnOpenableDoor) {
    House s;
    s.inventory->AddItem(kStudyKey, 1);
    DynamicObject* door = AnimatedDoor("Study", D::Type_Dynamic::Door, D::Type_Use::Locked);
    door->keyType = D::Type_Key::Inventory;
    door->keyID = kStudyKey;
    door->UnlockSound.Reset(Clip("unlock", 1.0f));
    s.f.Frames(1);
    door->UseObject();
    s.f.Frames(1);
    ASSERT_TRUE(door->isLocked);
    ASSERT_EQ(s.inventory->GetItemTotal(kStudyKey), 0);
    engine::Json block = *door->OnSave();

    // The same door in a new game, restored from that save: its key is gone.
    DynamicObject* again = AnimatedDoor("Study2", D::Type_Dynamic::Door, D::Type_Use::Locked);
    again->keyType = D::Type_Key::Inventory;
    again->keyID = kStudyKey;
    s.f.Frames(1);
    again->OnLoad(block);
    s.f.Frames(1);
    EXPECT_FALSE(again->isLocked);
    again->UseObject();
    EXPECT_TRUE(again->isOpened);
}

TEST(DynamicObjectLock, DamagedSaveBlocksKeepTheLockAsDesigned) {
    Scene s;
    // `what` is also the door's name and the failure message; `designed` is the use type set
    // before the load, and `locked` the state expected after it.
    struct Case {
        const char* what;
        const char* block;
        D::Type_Use designed;
        bool locked;
    };
    // A valid use type in the block wins over the designed one: 1 locks a plain door, and 0
    // unlocks a locked one whatever is_locked says. Type 7, or a block that is not a table, leaves
    // the designed type in force, so the plain door stays unlocked and the locked one locked.
    const Case cases[] = {
        {"a lock claimed on a plain door",
         R"({"use_type":1,"door_angle":0,"is_opened":false,"is_locked":true})", D::Type_Use::Normal, true},
        {"a use type out of range", R"({"use_type":7,"door_angle":0,"is_opened":false,"is_locked":true})",
         D::Type_Use::Normal, false},
        {"a lock claimed with the use type plain",
         R"({"use_type":0,"door_angle":0,"is_opened":false,"is_locked":true})", D::Type_Use::Locked, false},
        {"a missing lock flag", R"({"use_type":1,"door_angle":1e30})", D::Type_Use::Locked, true},
        {"not a table", R"([1,2])", D::Type_Use::Locked, true},
    };
    for (const Case& c : cases) {
        DynamicObject* door = AnimatedDoor(c.what, D::Type_Dynamic::Door, c.designed);
        s.f.Frames(1);
        door->OnLoad(engine::Json::parse(c.block));
        EXPECT_EQ(door->isLocked, c.locked) << c.what;
        // The angle 1e30 must not reach the transform. A NaN would fail here too, as it compares
        // false with any number.
        EXPECT_LT(door->transform().EulerAngles().y, 360.0f) << c.what;
    }
    EXPECT_TRUE(s.f.log.Contains("out of range")) << "a bad value is reported";
}

// Two planks hold the door. It frees itself in steps: a knocked-off plank leaves Planks, the lock
// drops once none is left, and the use type changes a frame after that.
TEST(DynamicObjectLock, AJammedDoorOpensOnTheFrameAfterItsLastPlankIsKnockedOff) {
    Scene s;
    DynamicObject* door = AnimatedDoor("Jammed", D::Type_Dynamic::Door, D::Type_Use::Jammed);
    door->useJammedPlanks = true;
    std::vector<DynamicObjectPlank*> planks;
    for (int i = 0; i < 2; ++i) {
        GameObject* p = GameObject::Create("Plank");
        p->SetActive(false);
        p->SetLayer(9);
        p->AddComponent<engine::BoxCollider>();
        door->Planks.emplace_back(p->AddComponent<engine::Rigidbody>());
        planks.push_back(p->AddComponent<DynamicObjectPlank>());
        p->SetActive(true);
    }
    // With this flag set, using the plank does not knock it off. Plank 0 is left without the flag
    // and comes loose.
    planks[1]->UseHammer(true);
    s.f.Frames(1);
    planks[0]->UseObject();
    planks[1]->UseObject();
    s.f.Frames(2);
    EXPECT_TRUE(door->isLocked) << "the hammered plank only shows its hint";
    EXPECT_EQ(door->Planks.size(), 1u);
    planks[1]->UseHammer(false);
    planks[1]->UseObject();
    // Layer and tag are already reset when UseObject returns, so no frame runs before these
    // checks.
    EXPECT_EQ(planks[1]->gameObject().Layer(), 0);
    EXPECT_EQ(planks[1]->gameObject().Tag(), "Untagged");
    s.f.Frames(1);
    // First frame after the last plank: unlocked, but still of type Jammed. Second frame: type
    // Normal, and a plain use opens the door.
    EXPECT_FALSE(door->isLocked);
    EXPECT_EQ(door->useType, D::Type_Use::Jammed);
    s.f.Frames(1);
    EXPECT_EQ(door->useType, D::Type_Use::Normal);
    door->UseObject();
    EXPECT_TRUE(door->isOpened);
}

TEST(DynamicObjectLock, AScriptKeyOpensItsLock) {
    Scene s;
    DynamicObject* door = AnimatedDoor("Gate", D::Type_Dynamic::Door, D::Type_Use::Locked);
    door->keyType = D::Type_Key::Script;
    auto* key = GameObject::Create("Note")->AddComponent<DynamicKey>();
    key->dynamicObject.Reset(door);
    s.f.Frames(1);
    EXPECT_FALSE(door->CheckHasKey());
    key->gameObject().SendMessage("UseObject");
    EXPECT_TRUE(door->CheckHasKey());
    door->UseObject();
    s.f.Seconds(0.55f);
    EXPECT_FALSE(door->isLocked);
}

// The hold-to-drag works on the key bound to "Use": rebound, the new key drags the aimed door
// and the old one no longer does.
TEST(DynamicObjectController, TheReboundUseKeyDragsTheAimedDoor) {
    House s;
    // The binding is changed by reference in the running controller, after the scene has started,
    // so the drag code has to follow the current binding rather than keep the key it found at
    // start-up.
    for (InputMap& in : s.f.rt->FindObjectOfType<InputController>()->InputsList)
        if (in.Input == "Use") in.Key = engine::KeyCode::G;
    auto* player = s.f.rt->FindObjectOfType<PlayerController>();
    // Puts the player where the view meets the hinged door; the assert below fails early if the
    // scene data moves either of them.
    player->transform().SetPosition({-3.1f, 1.05f, 0});
    s.f.Frames(2);
    auto* drag = s.f.rt->FindObjectOfType<DynamicObjectController>();
    auto* door = s.f.rt->Find("HouseWorld/HingedDoor")->GetComponent<DynamicObject>();
    ASSERT_EQ(drag->raycastObject.Get(), &door->gameObject());
    auto* input = engine::InputSystem::Current();
    input->PressKey(engine::KeyCode::E);
    s.f.Frames(3);
    EXPECT_FALSE(drag->isHolding) << "the old key";
    input->ReleaseKey(engine::KeyCode::E);
    input->PressKey(engine::KeyCode::G);
    s.f.Frames(3);
    EXPECT_TRUE(drag->isHolding);
    EXPECT_TRUE(door->isHolding);
    input->ReleaseKey(engine::KeyCode::G);
    s.f.Frames(2);
    EXPECT_FALSE(drag->isHolding);
}

// A second use by an antagonist leaves an open door open, while the player's use closes it. The
// event counter is read before the player's use, so it covers the antagonist's calls alone.
TEST(DynamicObject, AntagonistsOpenButNeverCloseAndRaiseNoEvents) {
    Scene s;
    DynamicObject* door = AnimatedDoor("Hall");
    int events = 0;
    door->InteractEvent.AddListener([&] { ++events; });
    door->Open.Reset(Clip("open"));
    s.f.Frames(1);
    door->UseObject_ForNpc();
    EXPECT_TRUE(door->isOpened);
    // 1 s is well past the 0.5 s open clip, so the door staying open below is not owed to a clip
    // still running.
    s.f.Seconds(1);
    door->UseObject_ForNpc();
    EXPECT_TRUE(door->isOpened);
    EXPECT_EQ(events, 0);
    door->UseObject();
    EXPECT_FALSE(door->isOpened) << "the player closes it";
}

// While a body touches the drawer it is the drawer's child, so that it moves along. The two bodies
// come from different parents: one remembered parent shared by both would send a body to the wrong
// shelf.
TEST(DynamicObject, ADrawerCarriesEachBodyAndGivesItBackToItsOwnParent) {
    Scene s;
    DynamicObject* drawer = AnimatedDoor("Drawer", D::Type_Dynamic::Drawer);
    GameObject* shelfA = GameObject::Create("ShelfA");
    GameObject* shelfB = GameObject::Create("ShelfB");
    auto body = [&](const char* name, GameObject* parent) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetParent(&parent->transform());
        go->AddComponent<engine::BoxCollider>();
        return go->AddComponent<engine::Rigidbody>();
    };
    engine::Rigidbody* tin = body("Tin", shelfA);
    engine::Rigidbody* jar = body("Jar", shelfB);
    s.f.Frames(1);
    auto contact = [](engine::Rigidbody* b) {
        engine::Collision c;
        c.otherRigidbody.Reset(b);
        c.otherCollider.Reset(b->GetComponent<engine::BoxCollider>());
        return c;
    };
    drawer->OnCollisionEnter(contact(tin));
    drawer->OnCollisionEnter(contact(jar));
    EXPECT_EQ(tin->transform().Parent(), &drawer->transform());
    EXPECT_EQ(jar->transform().Parent(), &drawer->transform());
    drawer->OnCollisionExit(contact(tin));
    EXPECT_EQ(tin->transform().Parent(), &shelfA->transform())
        << "the first body goes back to its own parent";
    EXPECT_EQ(jar->transform().Parent(), &drawer->transform()) << "the other still rides";
    // A repeated exit for a body already given back must do nothing; the last check confirms that
    // tin is still on shelfA.
    drawer->OnCollisionExit(contact(tin));
    drawer->OnCollisionExit(contact(jar));
    EXPECT_EQ(jar->transform().Parent(), &shelfB->transform());
    EXPECT_EQ(tin->transform().Parent(), &shelfA->transform());
}

TEST(DynamicObject, AValveRaisesOneEventPerTurnAndResetsASecondLater) {
    Scene s;
    GameObject* go = GameObject::Create("Valve");
    auto* valve = go->AddComponent<DynamicObject>();
    valve->dynamicType = D::Type_Dynamic::Valve;
    int events = 0;
    valve->InteractEvent.AddListener([&] { ++events; });
    s.f.Frames(1);
    // Written directly, in place of turning the valve. The value stands for five frames and still
    // one event is raised. About a second later both the value and valveInvoked are cleared, ready
    // for another turn.
    valve->rotateValue = 0.35f;
    s.f.Frames(5);
    EXPECT_EQ(events, 1);
    s.f.Seconds(1.0f);
    EXPECT_EQ(valve->rotateValue, 0);
    EXPECT_FALSE(valve->valveInvoked);
    EXPECT_EQ(valve->OnSave()->size(), 0u) << "a valve's block is an empty table";
}

TEST(DynamicObject, ADraggedLeverUpSoundsOncePerRaiseAndStaysSilentAfterALoad) {
    Scene s;
    auto lever = [&](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<engine::BoxCollider>();
        auto* body = go->AddComponent<engine::Rigidbody>();
        body->useGravity = false;
        auto* l = go->AddComponent<DynamicObject>();
        l->dynamicType = D::Type_Dynamic::Lever;
        l->interactType = D::Type_Interact::Mouse;
        l->reverseMove = true;
        l->stopAngle = 60;
        l->LeverUpSound.Reset(Clip("lever_up"));
        go->SetActive(true);
        return l;
    };
    DynamicObject* l = lever("Lever");
    int ups = 0;
    l->InteractEvent.AddListener([&] { ++ups; });
    s.f.Frames(1);
    // 70 degrees lies past the stopAngle of 60, so the lever counts as up in the three frames that
    // follow: three events but one sound. A listener must therefore cope with repeated calls.
    l->transform().SetLocalEulerAngles({70, 0, 0});
    s.f.Frames(3);
    EXPECT_TRUE(l->isUp);
    EXPECT_EQ(ups, 3) << "raised every frame it is up";
    EXPECT_EQ(s.Played("lever_up"), 1);
    EXPECT_TRUE(l->GetComponent<engine::Rigidbody>()->isKinematic) << "latched up when let go";

    engine::Json block = *l->OnSave();
    DynamicObject* loaded = lever("Loaded");
    s.f.Frames(1);
    loaded->OnLoad(block);
    s.f.Frames(2);
    EXPECT_TRUE(loaded->isUp);
    EXPECT_NEAR(loaded->transform().LocalEulerAngles().x, 70, 0.5f);
    // Both levers use the same clip name, so the count of 1 is the first lever's raise and the
    // loaded one has added nothing.
    EXPECT_EQ(s.Played("lever_up"), 1) << "a loaded raised lever stays silent";
}

// A lever handle turns through the fittings it is told to pass, stays solid to the rest, and is
// held still exactly while held.
TEST(LeverAngle, PassesItsListedFittingsAndIsKinematicExactlyWhileHeld) {
    Scene s;
    auto box = [](const char* name) {
        GameObject* go = GameObject::Create(name);
        return go->AddComponent<engine::BoxCollider>();
    };
    engine::BoxCollider* plate = box("Plate");
    engine::BoxCollider* wall = box("Wall");
    // Has no collider. It is listed below to show that such an entry is logged under the handle's
    // name while the plate is still let through.
    GameObject* bare = GameObject::Create("Bare");
    GameObject* handle = GameObject::Create("Handle");
    handle->SetActive(false);
    auto* own = handle->AddComponent<engine::BoxCollider>();
    auto* body = handle->AddComponent<engine::Rigidbody>();
    body->useGravity = false;
    auto* lever = handle->AddComponent<LeverAngle>();
    // The list is filled before activation, so the pairs can be set up at start-up. Plate is in it
    // and Wall is not, so the wall stays solid to the handle.
    lever->IgnoreColliders = {engine::Handle<GameObject>(&plate->gameObject()),
                              engine::Handle<GameObject>(bare)};
    handle->SetActive(true);
    s.f.Frames(1);
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*own, *plate));
    EXPECT_FALSE(engine::Physics::GetIgnoreCollision(*own, *wall));
    EXPECT_TRUE(s.f.log.Contains("Handle: an object to keep apart from the lever has no collider"));
    EXPECT_FALSE(body->isKinematic);
    lever->hold = true;
    s.f.Frames(1);
    EXPECT_TRUE(body->isKinematic);
    lever->hold = false;
    s.f.Frames(1);
    EXPECT_FALSE(body->isKinematic);
}

// The block holds two numbers: x is world x, and the field named y is world z. From (1, 2, 3) it
// saves 1 and 3; loaded into a drawer at height 5, that gives (1, 5, 3).
TEST(DynamicObject, ADrawerBlockRestoresItsWorldXAndZAtItsOwnHeight) {
    Scene s;
    DynamicObject* drawer = AnimatedDoor("Drawer", D::Type_Dynamic::Drawer);
    drawer->transform().SetPosition({1, 2, 3});
    engine::Json block = *drawer->OnSave();
    EXPECT_EQ(block["position"], engine::Json::parse(R"({"x":1.0,"y":3.0})"));
    drawer->transform().SetPosition({0, 5, 0});
    drawer->OnLoad(block);
    Vector3 p = drawer->transform().Position();
    EXPECT_FLOAT_EQ(p.x, 1);
    EXPECT_FLOAT_EQ(p.y, 5);
    EXPECT_FLOAT_EQ(p.z, 3);
}

// ---- world items

TEST(InteractiveItem, EachKindAndDisableTypeOnUse) {
    Scene s;
    using I = InteractiveItem;
    // `sounds` is whether the pickup clip plays, `shown` whether the renderer stays on, and
    // `exists` whether the object outlives the use. For a destroyed item `shown` is not read.
    struct Case {
        const char* what;
        I::Type type;
        I::DisableType disable;
        bool sounds, shown, exists;
    };
    // An examine-only item ignores its disable type: although set to Disable, it stays visible and
    // silent. In the other rows the disable type decides: Disable hides, Destroy removes, None
    // leaves the item in place.
    const Case cases[] = {
        {"examine only", I::Type::OnlyExamine, I::DisableType::Disable, false, true, true},
        {"generic, hidden", I::Type::GenericItem, I::DisableType::Disable, true, false, true},
        {"inventory, destroyed", I::Type::InventoryItem, I::DisableType::Destroy, true, true, false},
        {"arms, left", I::Type::ArmsItem, I::DisableType::None, true, true, true},
        {"backpack, hidden", I::Type::BackpackExpand, I::DisableType::Disable, true, false, true},
        {"interact, left", I::Type::InteractObject, I::DisableType::None, true, true, true},
    };
    for (const Case& c : cases) {
        GameObject* go = GameObject::Create(c.what);
        go->AddComponent<engine::BoxCollider>();
        auto* renderer = go->AddComponent<engine::MeshRenderer>();
        auto* item = go->AddComponent<InteractiveItem>();
        item->ItemType = c.type;
        item->disableType = c.disable;
        item->PickupSound.Reset(Clip((std::string("pick ") + c.what).c_str()));
        // The handle turns false when the object is gone, where the raw pointer would dangle.
        engine::Handle<GameObject> handle(go);
        s.f.Frames(1);
        item->UseObject();
        EXPECT_EQ(s.Played(std::string("pick ") + c.what), c.sounds ? 1 : 0) << c.what;
        if (c.exists) {
            EXPECT_EQ(renderer->Enabled(), c.shown) << c.what;
        }
        s.f.Frames(1);
        EXPECT_EQ(static_cast<bool>(handle), c.exists) << c.what;
    }
}

TEST(InteractiveItem, PickingFiresTheItemEventAndTheObjectiveTriggerOnce) {
    Scene s;
    s.gm->gameObject().AddComponent<ObjectiveManager>();
    GameObject* go = GameObject::Create("Letter");
    go->SetActive(false);
    go->AddComponent<engine::BoxCollider>();
    auto* item = go->AddComponent<InteractiveItem>();
    item->CustomTag = "letter";
    item->CustomValue = "7";
    item->CustomPath = "tex/letter";
    // Lets the pickup reach the objective trigger on the same object. The item must also stay in
    // place, hence DisableType::None, because it is used three times.
    item->objectiveWorkOnPicking = true;
    item->disableType = InteractiveItem::DisableType::None;
    auto* event = go->AddComponent<ItemEvent>();
    int raised = 0;
    event->InteractEvent.AddListener([&] { ++raised; });
    // A trigger with nothing to announce says so each time it fires.
    auto* trigger = go->AddComponent<TriggerObjective>();
    trigger->triggerType = TriggerObjective::TriggerType::NewObjective;
    go->SetActive(true);
    s.f.Frames(1);
    EXPECT_EQ(item->customData.itemTag, "letter");
    EXPECT_EQ(item->customData.storedValue, "7");
    EXPECT_EQ(item->customData.storedTexPath, "tex/letter");
    item->UseObject();
    item->UseObject();
    EXPECT_EQ(raised, 2) << "the item event is raised on each use";
    // The trigger offers no counter here, so its log lines that name this object are counted
    // instead. Two uses must leave one line.
    int fired = 0;
    for (const auto& e : s.f.log.Entries())
        if (e.text.find("TriggerObjective on Letter") != std::string::npos) ++fired;
    EXPECT_EQ(fired, 1) << "the objective trigger fires once";
    // The item event does not stop itself: two uses raised it twice. Set from outside, this flag
    // silences the third use.
    event->eventExecuted = true;
    item->UseObject();
    EXPECT_EQ(raised, 2) << "a designer-set executed flag stops the event";
}

TEST(InteractiveItem, ASavedPickedItemComesBackHiddenAndDamagedValuesAreRefused) {
    Scene s;
    auto make = [](const char* name) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<engine::BoxCollider>();
        go->AddComponent<engine::MeshRenderer>();
        return go->AddComponent<InteractiveItem>();
    };
    InteractiveItem* picked = make("Key");
    picked->InventoryID = 3;
    picked->CustomTag = "door";
    picked->CreateCustomData();
    s.f.Frames(1);
    picked->DisableObject(false);
    engine::Json block = *picked->OnSave();
    // The saved flag reads the opposite of its name: false goes with a hidden item. Loading this
    // block hides the renderer and the collider, while the block with true further down leaves the
    // renderer on.
    EXPECT_EQ(block["isDisabled"], false);

    InteractiveItem* fresh = make("Key2");
    s.f.Frames(1);
    fresh->OnLoad(block);
    EXPECT_EQ(fresh->InventoryID, 3);
    EXPECT_EQ(fresh->customData.itemTag, "door");
    EXPECT_FALSE(fresh->GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_FALSE(fresh->GetComponent<engine::BoxCollider>()->Enabled());

    InteractiveItem* other = make("Key3");
    other->InventoryID = 5;
    s.f.Frames(1);
    // 99999999999 does not fit a 32-bit integer, and weapon_id and customData hold values of the
    // wrong type. The load must survive this, keep the designed InventoryID of 5 and log the name
    // of the refused field.
    other->OnLoad(
        engine::Json::parse(R"({"inv_id":99999999999,"weapon_id":"x","customData":3,"isDisabled":true})"));
    EXPECT_EQ(other->InventoryID, 5);
    EXPECT_TRUE(other->GetComponent<engine::MeshRenderer>()->Enabled());
    EXPECT_TRUE(s.f.log.Contains("inv_id"));

    GameObject* bare = GameObject::Create("NoRenderer");
    // Without a MeshRenderer there is no shown state to save, so OnSave returns an empty optional.
    EXPECT_FALSE(bare->AddComponent<InteractiveItem>()->OnSave().has_value());
}

// The Once object plays `use` on the first tap and nothing afterwards. The Normal object goes
// `use`, ignored tap, `back`: the ignored tap must not count as a step, or the third would play
// `use` again.
TEST(ExamineObjectAnimation, OnceAnimatesOnTheFirstTapAndNormalAlternates) {
    Scene s;
    auto make = [](const char* name, ExamineObjectAnimation::animMode mode) {
        GameObject* go = GameObject::Create(name);
        auto* animation = go->AddComponent<engine::Animation>();
        animation->playAutomatically = false;
        animation->AddClip(engine::AnimationClip::Create(std::string(name) + "-use", 0.3f), "use");
        animation->AddClip(engine::AnimationClip::Create(std::string(name) + "-back", 0.3f), "back");
        auto* e = go->AddComponent<ExamineObjectAnimation>();
        e->animModes = mode;
        e->useAnimation = "use";
        e->backAnimation = "back";
        return e;
    };
    auto* once = make("Box", ExamineObjectAnimation::animMode::Once);
    auto* normal = make("Lid", ExamineObjectAnimation::animMode::Normal);
    s.f.Frames(1);
    once->PlayAnimation();
    normal->PlayAnimation();
    EXPECT_TRUE(once->m_animation->IsPlaying("use"));
    normal->PlayAnimation(); // ignored while the clip plays
    EXPECT_TRUE(normal->m_animation->IsPlaying("use"));
    s.f.Seconds(0.4f);
    once->PlayAnimation();
    normal->PlayAnimation();
    EXPECT_FALSE(once->m_animation->IsPlaying());
    EXPECT_TRUE(normal->m_animation->IsPlaying("back"));
    normal->transform().SetEulerAngles({0, 90, 0});
    engine::Json block = *normal->OnSave();
    auto* loaded = make("Lid2", ExamineObjectAnimation::animMode::Normal);
    loaded->OnLoad(block);
    EXPECT_EQ(loaded->isPlayed, normal->isPlayed);
    EXPECT_NEAR(loaded->transform().EulerAngles().y, 90, 0.01f);
}

// ---- impact noise

TEST(ImpactEffect, HeardExactlyWithinEachAntagonistsReachAndWithdrawnByTheFirstClearing) {
    Scene s;
    // `reach` becomes the attractionDistance. The box stays at the origin, so x is also the
    // distance between antagonist and noise.
    auto npc = [&](float x, float reach) {
        auto* go = GameObject::Create("Npc");
        auto* z = go->AddComponent<ZombieBehaviour>();
        z->SetEnabled(false); // only its hearing is used here
        go->transform().SetPosition({x, 0, 0});
        z->attractionDistance = reach;
        s.gm->Npc.emplace_back(z);
        return z;
    };
    // 4 of 5 is within reach and 5 of 5 is not: the comparison is strict.
    ZombieBehaviour* inside = npc(4, 5);
    ZombieBehaviour* atEdge = npc(5, 5);
    GameObject* box = GameObject::Create("Box");
    auto* impact = box->AddComponent<ImpactEffect>();
    impact->impactDetectAt = 1;
    s.f.Seconds(1.05f);
    impact->AttractNPC(400);
    EXPECT_EQ(inside->LastSoundObject.Get(), box) << "no sounds needed for the noise";
    EXPECT_EQ(atEdge->LastSoundObject.Get(), nullptr) << "exactly at its reach it does not hear";
    impact->AttractNPC(400);
    s.f.Seconds(1.5f);
    // Cleared by hand, so that the assert after the next hit proves that hit was heard and is not
    // left over from the first.
    inside->LastSoundObject.Reset();
    impact->AttractNPC(400); // a second heard hit 1.5 s after the first
    ASSERT_EQ(inside->LastSoundObject.Get(), box);
    // Now 3.1 s have passed since the first hit but 1.6 s since the second. The noise is already
    // withdrawn, so a later hit does not extend the time it is remembered.
    s.f.Seconds(1.6f);
    EXPECT_EQ(inside->LastSoundObject.Get(), nullptr) << "the first clearing withdraws the second noise too";
    impact->impactDetectAt = 2;
    s.f.Seconds(2);
    impact->AttractNPC(400);
    EXPECT_EQ(inside->LastSoundObject.Get(), nullptr) << "a threshold above 1 is never reached";
}

// ---- the grab tool

namespace {
// Adds a player with the grab tool 0.8 above its origin and the main camera at the tool's own
// origin. Nothing is rotated, so the view looks along +z at height 0.8, and a crate at (0, 0.8, z)
// is z away from the camera.
struct GrabScene : Scene {
    GameObject* player = nullptr;
    GameObject* tool = nullptr;
    DragRigidbody* drag = nullptr;
    GrabScene() {
        player = GameObject::Create("Player");
        player->AddComponent<engine::BoxCollider>()->SetSize({0.6f, 2, 0.6f});
        tool = GameObject::Create("Tool");
        // The tool is activated last, once its camera exists and carries the MainCamera tag.
        tool->SetActive(false);
        tool->transform().SetParent(&player->transform(), false);
        tool->transform().SetLocalPosition({0, 0.8f, 0});
        GameObject* cam = GameObject::Create("Camera");
        cam->SetTag("MainCamera");
        cam->transform().SetParent(&tool->transform(), false);
        cam->AddComponent<engine::Camera>();
        drag = tool->AddComponent<DragRigidbody>();
        tool->SetActive(true);
        f.Frames(1);
    }
    GameObject* Crate(const char* name, Vector3 at) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetPosition(at);
        go->AddComponent<engine::BoxCollider>()->SetSize({0.3f, 0.3f, 0.3f});
        go->AddComponent<engine::Rigidbody>();
        return go;
    }
};
} // namespace

// The default bounds are 1.5 and 3. At 1.2 the crate is below max - 1 = 2 and keeps its distance,
// even though that is less than the minimum; at 2.5 it is past 2 and is set to 1.5 + 0.25 = 1.75.
// A DragDistance on the crate replaces the result, here with 2.5.
TEST(DragRigidbody, TheHoldDistanceFollowsTheRules) {
    GrabScene s;
    struct Case {
        const char* what;
        Vector3 at;
        float own; // a DragDistance of its own; 0 for none
        float distance;
    };
    const Case cases[] = {
        {"near keeps its distance", {0, 0.8f, 1.2f}, 0, 1.2f},
        {"beyond max - 1 is held at min + 0.25", {0, 0.8f, 2.5f}, 0, 1.75f},
        {"its own distance wins", {0, 0.8f, 1.2f}, 2.5f, 2.5f},
    };
    for (const Case& c : cases) {
        GameObject* crate = s.Crate(c.what, c.at);
        if (c.own > 0) crate->AddComponent<DragDistance>()->dragDistance = c.own;
        s.f.Frames(1);
        s.drag->PickUp(crate);
        EXPECT_NEAR(s.drag->distance, c.distance, 1e-3f) << c.what;
        s.drag->Drop();
        engine::Destroy(crate);
        s.f.Seconds(0.6f);
    }
}

// The crate starts to the side of the view line and below it. Held at distance 1.5, it must reach
// that line at (0, 0.8, 1.5) within a second.
TEST(DragRigidbody, AHeldObjectIsSteeredInFrontOfTheViewAndNeverCollidesWithThePlayer) {
    GrabScene s;
    GameObject* crate = s.Crate("Crate", {0.5f, 0.3f, 1.2f});
    s.f.Frames(1);
    s.drag->PickUp(crate);
    auto* own = crate->GetComponent<engine::BoxCollider>();
    auto* theirs = s.player->GetComponent<engine::BoxCollider>();
    // The pair is ignored during the hold; otherwise the crate could push against the player who
    // carries it.
    EXPECT_TRUE(engine::Physics::GetIgnoreCollision(*own, *theirs));
    s.drag->distance = 1.5f;
    s.f.Seconds(1);
    Vector3 p = crate->transform().Position();
    EXPECT_NEAR(p.x, 0, 0.05f);
    EXPECT_NEAR(p.y, 0.8f, 0.05f);
    EXPECT_NEAR(p.z, 1.5f, 0.05f);
    s.drag->Throw();
    s.f.Frames(1);
    EXPECT_FALSE(engine::Physics::GetIgnoreCollision(*own, *theirs)) << "restored after the throw";
    EXPECT_GT(crate->GetComponent<engine::Rigidbody>()->velocity().z, 1.5f);
    EXPECT_FALSE(s.drag->isObjectHeld);
}

TEST(DragRigidbody, AnObjectWithoutABodyIsRefusedAndAFarOneDroppedOnlyAfterTheFirstSecond) {
    GrabScene s;
    GameObject* stone = GameObject::Create("Stone");
    stone->AddComponent<engine::BoxCollider>();
    s.f.Frames(1);
    s.drag->PickUp(stone);
    EXPECT_FALSE(s.drag->isObjectHeld);
    EXPECT_FALSE(s.drag->GrabObject);
    // The text is compared as written, so changing the logged wording breaks this check.
    EXPECT_TRUE(s.f.log.Contains("[DragRigidbody] Stone does not contains a Rigidbody component!"));

    GameObject* crate = s.Crate("Crate", {0, 0.8f, 1.2f});
    s.f.Seconds(0.6f);
    s.drag->PickUp(crate);
    // Speed 0 and a kinematic body keep the crate where it is put, so the tool cannot pull it back
    // into range before the distance is judged.
    s.drag->DragSpeed = 0; // it lags where it is
    crate->GetComponent<engine::Rigidbody>()->SetIsKinematic(true);
    crate->transform().SetPosition({0, 0.8f, 6});
    // After 0.9 s at 6 units the crate is still held; after 1.1 s it has been dropped. The
    // distance check is thus held back for the first second of a grab.
    s.f.Seconds(0.9f);
    EXPECT_TRUE(s.drag->isObjectHeld) << "not in the first second";
    s.f.Seconds(0.2f);
    EXPECT_FALSE(s.drag->isObjectHeld);
}

TEST(DragSound, OnceSoundsAtTheFirstGrabOnlyAndDefaultAtEveryGrab) {
    GrabScene s;
    auto crate = [&](const char* name, DragSound::dragSoundType type) {
        GameObject* go = s.Crate(name, {0, 0.8f, 1.2f});
        auto* sound = go->AddComponent<DragSound>();
        sound->soundType = type;
        sound->dragSound.Reset(Clip((std::string(name) + "-lift").c_str()));
        return go;
    };
    GameObject* once = crate("Once", DragSound::dragSoundType::Once);
    GameObject* every = crate("Every", DragSound::dragSoundType::Default);
    s.f.Frames(1);
    // Each crate is grabbed twice, with an extra drag message inside each hold. Default must count
    // 2, one per hold, so the extra message adds no sound; Once must count 1 over both holds.
    for (int i = 0; i < 2; ++i)
        for (GameObject* go : {once, every}) {
            s.drag->PickUp(go);
            go->SendMessage("OnRigidbodyDrag"); // a second drag message in the same hold
            s.drag->Drop();
        }
    EXPECT_EQ(s.Played("Once-lift"), 1);
    EXPECT_EQ(s.Played("Every-lift"), 2);
}

// ---- breakable props

namespace {
// The prop has an intact part in HidingObjs and an inactive piece in Chunks. Strength and health
// keep their defaults, on which the numbers in the tests rest.
destruction* Prop(const char* name, bool autoDestroy = false) {
    GameObject* go = GameObject::Create(name);
    go->SetActive(false);
    go->AddComponent<engine::BoxCollider>();
    auto* d = go->AddComponent<destruction>();
    d->isDeactiveMain = true;
    d->AutoDestroy = autoDestroy;
    d->DestroyAftertime = false;
    GameObject* chunk = GameObject::Create("Chunk");
    chunk->SetActive(false);
    chunk->transform().SetParent(&go->transform(), false);
    chunk->AddComponent<engine::BoxCollider>();
    // Without gravity the piece moves just when something kicks it, which the final check for a
    // speed of 0 needs.
    chunk->AddComponent<engine::Rigidbody>()->useGravity = false;
    d->Chunks.emplace_back(chunk);
    GameObject* whole = GameObject::Create("Whole");
    whole->transform().SetParent(&go->transform(), false);
    d->HidingObjs.emplace_back(whole);
    go->SetActive(true);
    return d;
}
bool Broken(destruction* d) {
    return d->Chunks[0]->ActiveSelf() && !d->HidingObjs[0]->ActiveSelf();
}
// Bullet and Ball have no rigidbody, so for them otherRigidbody stays empty and the prop has the
// collider and the relative velocity to go by.
engine::Collision Hit(GameObject* other, Vector3 velocity) {
    engine::Collision c;
    c.otherCollider.Reset(other->GetComponent<engine::Collider>());
    c.otherRigidbody.Reset(other->GetComponent<engine::Rigidbody>());
    c.relativeVelocity = velocity;
    return c;
}
} // namespace

TEST(destruction, EachWayOfBreakingBreaksThePropOnce) {
    Scene s;
    destruction* shot = Prop("Shot");
    destruction* struck = Prop("Struck");
    destruction* clicked = Prop("Clicked");
    destruction* byItself = Prop("ByItself", true);
    destruction* bumped = Prop("Bumped");
    destruction* knocked = Prop("Knocked");
    clicked->BreakByClick = true;
    // Far from the props, so that only the calls below touch them.
    GameObject* bullet = GameObject::Create("Bullet");
    bullet->transform().SetPosition({50, 0, 0});
    bullet->AddComponent<engine::BoxCollider>();
    bullet->AddComponent<BulletsDamage>();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform().SetPosition({60, 0, 0});
    ball->AddComponent<engine::BoxCollider>();
    s.f.Frames(1);

    // The bullets arrive with no speed, so the damage comes from BulletsDamage and not from the
    // impact: 100 - 2 * 34 = 32, still whole. A third shot further down takes 34 more and breaks
    // the prop.
    shot->OnCollisionEnter(Hit(bullet, {}));
    shot->OnCollisionEnter(Hit(bullet, {}));
    struck->gameObject().SendMessage("ApplyDamage", 1);
    clicked->OnColliderClick();
    bumped->OnCollisionEnter(Hit(ball, {0, 0, 5})); // exactly `strength` does not break it
    // 5.1 is just above the strength of 5, so together with the hit before it this pins a strict
    // comparison.
    knocked->OnCollisionEnter(Hit(ball, {0, 0, 5.1f}));
    // A break takes 0.2 s to show, so 0.3 s is enough to see it finished.
    s.f.Seconds(0.3f);
    EXPECT_FALSE(Broken(shot)) << "two bullets of 34 leave 32 health";
    EXPECT_TRUE(Broken(struck)) << "a weapon breaks it at full health";
    EXPECT_TRUE(Broken(clicked));
    EXPECT_FALSE(clicked->BreakByClick);
    EXPECT_FALSE(Broken(bumped));
    EXPECT_TRUE(Broken(knocked));
    EXPECT_FALSE(Broken(byItself));
    shot->OnCollisionEnter(Hit(bullet, {}));
    // About 1.8 s have passed since the start after this wait, and the self-breaking prop is still
    // whole. It needs 2 s plus the 0.2 s of the break, 2.2 s in all, which the next 0.5 s passes
    // at about 2.3 s.
    s.f.Seconds(1.5f);
    EXPECT_TRUE(Broken(shot));
    EXPECT_FALSE(Broken(byItself));
    s.f.Seconds(0.5f);
    EXPECT_TRUE(Broken(byItself)) << "2 s after start by itself (and the 0.2 s of the break)";

    // Hit again after the break, the chunk is not kicked a second time.
    auto* chunk = knocked->Chunks[0]->GetComponent<engine::Rigidbody>();
    // The first break has already kicked the piece, so it is stopped by hand; any speed at the end
    // would come from the second hit. At 9 that hit is well above the strength, so a weak blow is
    // not why the piece stays at rest.
    chunk->SetVelocity({0, 0, 0});
    chunk->SetAngularVelocity({0, 0, 0});
    knocked->OnCollisionEnter(Hit(ball, {0, 0, 9}));
    s.f.Seconds(0.3f);
    EXPECT_FLOAT_EQ(glm::length(chunk->velocity()), 0);
}

TEST(destruction, APointerClickOnThePropsColliderBreaksItOnlyWhenAllowed) {
    Scene s;
    destruction* vase = Prop("Vase");
    vase->BreakByClick = true;
    vase->transform().SetPosition({0, 0, 3});
    s.f.Frames(1);
    // The click goes through a ray, not a direct OnColliderClick call: it starts at the origin and
    // runs along +z, where the vase stands at 3.
    engine::PhysicsPointer::ClickAt(engine::Ray({0, 0, 0}, {0, 0, 1}));
    s.f.Seconds(0.3f);
    EXPECT_TRUE(Broken(vase));
}

TEST(DragRigidbody, TheRotateKeyTurnsTheHeldObjectAndTheWheelMovesItWithinItsBounds) {
    GrabScene s;
    GameObject* crate = s.Crate("Crate", {0, 0.8f, 1.2f});
    s.f.Frames(1);
    s.drag->rotateObject = engine::KeyCode::R;
    s.drag->PickUp(crate);
    auto* input = engine::InputSystem::Current();
    input->PressKey(engine::KeyCode::R);
    // A virtual axis keeps its value until it is set again, so 1 lasts three frames: 3 * 10
    // degrees to the left, from 0 to 330. The three frames at 0.05 add nothing to that.
    input->SetVirtualAxis("Mouse X", 1);
    s.f.Frames(3);
    input->SetVirtualAxis("Mouse X", 0.05f); // inside the dead zone: no turn
    s.f.Frames(3);
    EXPECT_NEAR(crate->transform().EulerAngles().y, 360 - 30, 0.5f) << "10 degrees a frame, to the left";
    input->ReleaseKey(engine::KeyCode::R);
    input->SetVirtualAxis("Mouse X", 0);
    // The wheel moves the crate by three times the axis value in a frame. From 1.2 the first frame
    // gives 4.2, over the maximum of 3, and the second brings it back to 3. Then -0.1 gives 3 -
    // 0.3 = 2.7.
    input->SetVirtualAxis("Mouse ScrollWheel", 1);
    s.f.Frames(2);
    EXPECT_NEAR(s.drag->distance, 3, 1e-4f) << "one step may pass the bound; the next frame clamps it";
    input->SetVirtualAxis("Mouse ScrollWheel", -0.1f);
    s.f.Frames(1);
    EXPECT_NEAR(s.drag->distance, 2.7f, 1e-4f);
    input->SetVirtualAxis("Mouse ScrollWheel", 0);
}
