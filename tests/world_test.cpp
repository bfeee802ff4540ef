// The house's moving parts played from a script as a player would: a hinged door dragged open
// and shut, a locked door opened with its key, a jammed door freed of its planks, a drawer, a
// lever, a breaker pulled by its handle and a valve, boxes grabbed and thrown, and a vase that
// breaks.
#include "antagonists/zombie_behaviour.h"
#include "engine/animation/animation.h"
#include "engine/audio/audio_log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/hinge_joint.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "framework/prefs.h"
#include "framework/save_game_handler.h"
#include "framework/vrex_game_manager.h"
#include "player/inventory.h"
#include "player/player_controller.h"
#include "tests/scenario_run.h"
#include "world/drag_rigidbody.h"
#include "world/dynamic_object.h"
#include "world/interactive_item.h"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>
#include <tuple>

using namespace engine;
using namespace engine::testing;

namespace {

struct WorldRun : ScenarioRun {
    void Start() { StartWithPlayer("GAMEPLAY", "world.txt"); }
    // Plays on to `time` seconds of unscaled time.
    void Until(float time) {
        PlayUntil(time, [this] { TracePlayer("WORLD_TRACE"); });
    }
    template <typename T> T* Find(const char* name) {
        GameObject* o = f.rt->Find(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
};

} // namespace

TEST(WorldScenario, TheHousesMovingPartsWorkAsThePlayerUsesThem) {
    WorldRun run;
    run.Start();
    auto& sounds = AudioLog::Current();
    auto played = [&](const char* clip) { return sounds.Count(AudioEvent::Start, clip); };
    auto* gm = run.f.rt->FindObjectOfType<Vrex_GameManager>();
    auto* inventory = run.f.rt->FindObjectOfType<Inventory>();
    const int studyKey = 30;
    // Two antagonists of the house, only listening: one near the vase, one far off.
    auto listener = [&](const char* name, Vector3 at) {
        auto* z = GameObject::Create(name)->AddComponent<ZombieBehaviour>();
        z->SetEnabled(false);
        z->transform().SetPosition(at);
        z->attractionDistance = 6;
        gm->Npc.emplace_back(z);
        return z;
    };
    ZombieBehaviour* near = listener("NearNpc", {-9, 0, 0});
    ZombieBehaviour* far = listener("FarNpc", {8, 0, 30});

    // The hinged door swings open on its hinge while dragged, and stops where it is let go.
    auto* hinged = run.Find<DynamicObject>("HouseWorld/HingedDoor");
    auto* hinge = run.Find<HingeJoint>("HouseWorld/HingedDoor");
    run.Until(2.95f);
    EXPECT_TRUE(hinged->isOpened);
    EXPECT_EQ(played("door_open"), 1);
    run.Until(3.2f);
    float letGo = hinged->Angle;
    EXPECT_GT(letGo, 200);
    EXPECT_FALSE(hinged->isHolding) << "the door knows it is let go";
    EXPECT_FALSE(hinge->useMotor);
    run.Until(3.9f);
    EXPECT_NEAR(hinged->Angle, letGo, 1.0f) << "no motor pushes a released door on";
    run.Until(5.6f);
    EXPECT_FALSE(hinged->isOpened);
    EXPECT_EQ(played("door_close"), 1);
    EXPECT_NEAR(hinged->Angle, 170, 1.0f);

    // The study door is locked; its knob rattles. The key is taken with its item data.
    auto* study = run.Find<DynamicObject>("HouseWorld/StudyDoor");
    run.Until(8.6f);
    EXPECT_EQ(played("door_locked"), 1);
    EXPECT_TRUE(study->m_Animation->IsPlaying("DoorKnob"));
    run.Until(10.1f);
    auto* key = run.Find<InteractiveItem>("HouseWorld/StudyKey");
    EXPECT_EQ(played("key_pickup"), 1);
    EXPECT_FALSE(key->GetComponent<BoxCollider>()->Enabled()) << "the key is gone from the shelf";
    EXPECT_EQ(key->customData.itemTag, "door");
    EXPECT_EQ(inventory->GetItemTotal(studyKey), 1) << "the key is in a slot";
    run.Until(11.4f);
    EXPECT_NE(UiTextView::Render().find("Text \"Unlock\""), std::string::npos)
        << "the aimed door offers to unlock with the key at hand";
    run.Until(11.6f);
    EXPECT_EQ(played("door_unlock"), 1);
    EXPECT_EQ(inventory->GetItemTotal(studyKey), 0) << "the key is spent in the lock";
    EXPECT_TRUE(study->isLocked) << "until the lock has turned";
    run.Until(13.1f);
    EXPECT_FALSE(study->isLocked);
    EXPECT_TRUE(study->isOpened);
    EXPECT_TRUE(study->m_Animation->IsPlaying("DoorOpen"));
    EXPECT_EQ(played("door_locked"), 1);

    // The planks come off one by one toward the player; then the pantry door opens.
    auto* pantry = run.Find<DynamicObject>("HouseWorld/PantryDoor");
    auto* plank1 = run.f.rt->Find("HouseWorld/Plank");
    run.Until(15.4f);
    EXPECT_NE(UiTextView::Render().find("Text \"Remove\""), std::string::npos) << "a plank is aimed";
    run.Until(15.6f);
    EXPECT_TRUE(pantry->isLocked);
    EXPECT_EQ(played("wood_crack1") + played("wood_crack2"), 1);
    run.Until(17.4f);
    EXPECT_EQ(played("wood_crack1") + played("wood_crack2"), 2);
    EXPECT_FALSE(pantry->isLocked);
    EXPECT_LT(plank1->transform().Position().y, 0.5f) << "the plank lies on the floor";
    EXPECT_LT(plank1->transform().Position().z, 1.4f) << "on the player's side of the door";
    run.Until(17.6f);
    EXPECT_TRUE(pantry->isOpened);

    // The drawer slides out to its stop, with the tin riding in it.
    auto* drawer = run.Find<DynamicObject>("HouseWorld/Cabinet/Drawer");
    GameObject* tin = run.f.rt->Find("Tin");
    run.Until(20.9f);
    EXPECT_NEAR(drawer->transform().LocalPosition().z, 0.4f, 1e-4f);
    EXPECT_NEAR(tin->transform().Position().z, 1.1f, 0.05f);

    // The lever is pulled up, latches there and lights the lamp, its click heard once.
    auto* lever = run.Find<DynamicObject>("HouseWorld/Lever");
    run.Until(28.3f);
    EXPECT_TRUE(lever->isUp);
    EXPECT_TRUE(run.f.rt->Find("HouseWorld/Lamp")->ActiveSelf());
    EXPECT_EQ(played("lever_up"), 1);
    EXPECT_TRUE(lever->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_FALSE(run.Find<HingeJoint>("HouseWorld/Lever")->useMotor);

    // The valve: a short turn let go falls silent; a full turn fills the bar and stops the water.
    auto* valve = run.Find<DynamicObject>("HouseWorld/WaterValve");
    run.Until(30.1f);
    int turning = played("valve_turn1") + played("valve_turn2");
    EXPECT_GE(turning, 1);
    run.Until(31.0f);
    EXPECT_EQ(played("valve_turn1") + played("valve_turn2"), turning) << "a released valve is silent";
    run.Until(31.9f);
    EXPECT_NE(UiTextView::Render().find("Valve: Slider"), std::string::npos) << "the valve bar shows";
    run.Until(32.3f);
    EXPECT_EQ(sounds.Count(AudioEvent::Stop, "water_pipe"), 1);
    EXPECT_TRUE(valve->valveInvoked);
    EXPECT_EQ(UiTextView::Render().find("Valve: Slider"), std::string::npos)
        << "and goes once the turn is done";
    run.Until(33.4f);
    EXPECT_EQ(valve->rotateValue, 0);

    // The crate is taken, held off the player, thrown at the vase: the vase breaks, and the
    // noise reaches the antagonist near it only.
    GameObject* crate = run.f.rt->Find("HouseWorld/Crate");
    auto* grab = run.f.rt->FindObjectOfType<DragRigidbody>();
    run.Until(35.0f);
    EXPECT_TRUE(grab->isObjectHeld);
    EXPECT_TRUE(gm->isGrabbed);
    EXPECT_EQ(played("box_lift"), 1);
    EXPECT_TRUE(
        Physics::GetIgnoreCollision(*crate->GetComponent<Collider>(), *run.pc->GetComponent<Collider>()));
    EXPECT_NEAR(glm::distance(crate->transform().Position(), Camera::Main()->transform().Position()), 1.9f,
                0.1f)
        << "held where it was taken";
    run.Until(36.2f);
    EXPECT_FALSE(grab->isObjectHeld);
    EXPECT_FALSE(
        Physics::GetIgnoreCollision(*crate->GetComponent<Collider>(), *run.pc->GetComponent<Collider>()));
    EXPECT_EQ(played("box_hit1") + played("box_hit2"), 1);
    EXPECT_EQ(played("vase_break"), 1);
    EXPECT_TRUE(run.f.rt->Find("HouseWorld/Vase/Chunk1", true)->ActiveSelf());
    EXPECT_FALSE(run.f.rt->Find("HouseWorld/Vase/VaseModel", true)->ActiveSelf());
    EXPECT_EQ(near->LastSoundObject.Get(), crate);
    EXPECT_EQ(far->LastSoundObject.Get(), nullptr);

    // The tin box is taken and put down again.
    GameObject* tinBox = run.f.rt->Find("HouseWorld/TinBox");
    run.Until(37.5f);
    EXPECT_TRUE(grab->isObjectHeld);
    EXPECT_EQ(grab->objectHeld.Get(), tinBox);
    EXPECT_NEAR(grab->distance, 2.2f, 1e-4f) << "its own hold distance";
    run.Until(38.5f);
    EXPECT_FALSE(grab->isObjectHeld);
    EXPECT_TRUE(tinBox->GetComponent<Rigidbody>()->useGravity);
    EXPECT_FALSE(gm->isGrabbed);
    run.Until(39.0f);
    EXPECT_EQ(played("vase_break"), 1) << "broken once";

    // The breaker is pulled up by its handle, which rides on it without catching on it; it
    // latches up for good and lights the light above it.
    auto* breaker = run.Find<DynamicObject>("HouseWorld/Breaker");
    GameObject* handle = run.f.rt->Find("HouseWorld/Breaker/Handle");
    EXPECT_TRUE(
        Physics::GetIgnoreCollision(*handle->GetComponent<Collider>(), *breaker->GetComponent<Collider>()));
    EXPECT_FALSE(run.f.rt->Find("HouseWorld/BreakerLight", true)->ActiveSelf());
    run.Until(40.8f);
    EXPECT_TRUE(breaker->isUp);
    EXPECT_TRUE(breaker->Hold);
    float raised = breaker->Angle;
    EXPECT_GE(raised, breaker->stopAngle);
    EXPECT_LE(raised, 80.5f) << "within its hinge's limits";
    EXPECT_TRUE(run.f.rt->Find("HouseWorld/BreakerLight", true)->ActiveSelf());
    EXPECT_EQ(played("lever_up"), 2);
    EXPECT_NEAR(handle->transform().EulerAngles().x, breaker->transform().EulerAngles().x, 0.5f)
        << "the handle turns with the breaker";
    EXPECT_NEAR(glm::distance(handle->transform().Position(), breaker->transform().Position()), 0.6f, 0.01f)
        << "and stays at its end";
    EXPECT_TRUE(handle->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_TRUE(breaker->GetComponent<Rigidbody>()->isKinematic) << "latched";
    run.Until(42.0f);
    EXPECT_NEAR(breaker->Angle, raised, 0.5f) << "and stays where it latched";
}

// The house as the script leaves it, saved at the save point's call and continued in a fresh
// runtime: every door, lock, drawer, lever and the key come back as the player left them.
TEST(WorldScenario, TheMovingPartsComeBackFromASaveAsThePlayerLeftThem) {
    struct Left {
        float hingedAngle = 0;
        bool hingedOpened = true;
        Vector3 drawer{};
        float breaker = 0, lever = 0;
    } left;
    WorldRun run;
    run.Start();
    run.Until(42.0f);
    auto door = [&](const char* name) { return run.Find<DynamicObject>(name); };
    left.hingedAngle = door("HouseWorld/HingedDoor")->Angle;
    left.hingedOpened = door("HouseWorld/HingedDoor")->isOpened;
    left.drawer = run.f.rt->Find("HouseWorld/Cabinet/Drawer")->transform().Position();
    left.breaker = door("HouseWorld/Breaker")->Angle;
    left.lever = door("HouseWorld/Lever")->Angle;
    auto* handler = SaveGameHandler::Instance();
    ASSERT_NE(handler, nullptr);
    handler->SaveGame(true);
    for (int i = 0; i < 2000 && handler->IsSaving(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        run.f.Frames(1);
    }
    ASSERT_FALSE(handler->IsSaving());

    run.f.Restart();
    Vrex::Prefs::Prefs::Game_LoadState(1);
    Vrex::Prefs::Prefs::Game_SaveName("Save0.sav");
    ASSERT_NE(run.f.rt->LoadSceneNow("GAMEPLAY"), nullptr);
    run.f.Frames(12); // past the doors' late start
    auto* hinged = door("HouseWorld/HingedDoor");
    EXPECT_NEAR(hinged->transform().EulerAngles().y, left.hingedAngle, 0.5f);
    EXPECT_EQ(hinged->isOpened, left.hingedOpened);
    for (const char* name : {"HouseWorld/StudyDoor", "HouseWorld/PantryDoor"}) {
        EXPECT_TRUE(door(name)->isOpened) << name;
        EXPECT_FALSE(door(name)->isLocked) << name;
        EXPECT_EQ(door(name)->useType, DynamicObject::Type_Use::Normal) << name;
    }
    EXPECT_EQ(Inventory::Instance()->GetItemTotal(30), 0) << "the key stays spent";
    EXPECT_FALSE(run.Find<BoxCollider>("HouseWorld/StudyKey")->Enabled()) << "and gone from its shelf";
    Vector3 drawer = run.f.rt->Find("HouseWorld/Cabinet/Drawer")->transform().Position();
    EXPECT_NEAR(drawer.x, left.drawer.x, 1e-3f);
    EXPECT_NEAR(drawer.z, left.drawer.z, 1e-3f);
    for (auto [name, angle, light] :
         {std::tuple{"HouseWorld/Breaker", left.breaker, "HouseWorld/BreakerLight"},
          std::tuple{"HouseWorld/Lever", left.lever, "HouseWorld/Lamp"}}) {
        DynamicObject* l = door(name);
        EXPECT_TRUE(l->isUp) << name;
        EXPECT_NEAR(l->transform().LocalEulerAngles().x, angle, 1.0f) << name;
        EXPECT_TRUE(run.f.rt->Find(light, true)->ActiveSelf()) << name << " gives its light again";
    }
    EXPECT_EQ(AudioLog::Current().Count(AudioEvent::Start, "lever_up"), 0) << "restored levers stay silent";
}
