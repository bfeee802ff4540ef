// What the player holds in the sample house, played from the play scene: the flashlight drawn,
// put away and drawn again by its own key, a note read and a music box lifted and put back;
// then, with the house's finds picked up, the lantern's oil and meter, the candle's
// wax, the crowbar against a vase, the revolver against a wall and a dummy, and health from
// hurt to dead to revived.
#include "engine/animation/animation.h"
#include "engine/audio/audio_log.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/cursor.h"
#include "engine/input/input_system.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/storage/files.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_text_view.h"
#include "framework/input_controller.h"
#include "framework/script_manager.h"
#include "player/candle_item.h"
#include "player/examine_manager.h"
#include "player/flashlight_script.h"
#include "player/heal.h"
#include "player/health_manager.h"
#include "player/held_inventory.h"
#include "player/interact_manager.h"
#include "player/inventory.h"
#include "player/item_switcher.h"
#include "player/lantern_item.h"
#include "player/melee_controller.h"
#include "player/player_controller.h"
#include "player/switcher_save.h"
#include "player/weapon_controller.h"
#include "tests/scenario_run.h"
#include "world/interactive_item.h"

#include <gtest/gtest.h>

using namespace engine;
using engine::testing::SceneFixture;
using engine::testing::SourcePath;

namespace {

// Inventory IDs of the sample's finds.
constexpr int candleID = 12, revolverID = 14, bulletsID = 3;

struct House : ScenarioRun {
    ItemSwitcher* switcher = nullptr;
    Inventory* inventory = nullptr;

    void Load(const std::string& script = {}) {
        AudioLog::Current().Clear();
        if (!script.empty()) AddInput(script, "held");
        if (::testing::Test::HasFatalFailure()) return;
        LoadScene("GAMEPLAY");
        if (::testing::Test::HasFatalFailure()) return;
        NextFrame();
        switcher = f.rt->FindObjectOfType<ItemSwitcher>();
        inventory = f.rt->FindObjectOfType<Inventory>();
        pc = f.rt->FindObjectOfType<PlayerController>();
        ASSERT_TRUE(switcher && inventory && pc);
        Cursor::SetLockState(CursorLockMode::Locked);
    }
    GameObject* Obj(const char* name) { return f.rt->Find(name, true); }
    template <typename T> T* Get(const char* name) {
        GameObject* go = Obj(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    bool Shown(const char* model) { return Obj(model) && Obj(model)->ActiveInHierarchy(); }
    // The find taken as the use key takes it, through the interaction's pick-up.
    void PickUp(const char* find) {
        GameObject* item = Obj(find);
        ASSERT_NE(item, nullptr) << find;
        ASSERT_TRUE(f.rt->FindObjectOfType<InteractManager>()->Interact(item)) << find;
        f.Frames(1);
    }
    void Tap(KeyCode key) {
        InputSystem::Current()->PressKey(key);
        f.Frames(1);
        InputSystem::Current()->ReleaseKey(key);
        f.Frames(1);
    }
    void Stand(Vector3 at, float yaw) {
        pc->transform().SetPosition(at);
        pc->transform().SetEulerAngles({0, yaw, 0});
        f.Frames(2);
    }
    int ShownItems() {
        int n = 0;
        for (int i = 0; i < static_cast<int>(switcher->ItemList.size()); ++i)
            n += switcher->IsShown(i);
        return n;
    }
    int Played(const std::string& clip) { return AudioLog::Current().Count(AudioEvent::Start, clip); }
};

struct Moment {
    float time;
    bool flashlightShown, lampOn;
    float lampIntensity;
    Vector3 note, box;
    bool noteTrigger, boxKinematic, controllable;
    std::string view;
};

} // namespace

// data/demo/input/held.txt, checked as the player sees it.
TEST(Held, TheScriptedRunLightsTheFlashlightAndReadsTheNoteAndLiftsTheMusicBox) {
    House h;
    auto text = Files::ReadAllText(SourcePath("data/demo/input/held.txt"));
    ASSERT_TRUE(text);
    h.Load(text.Value());
    GameObject* note = h.Obj("Note");
    GameObject* box = h.Obj("Box");
    ASSERT_TRUE(note && box);
    const Vector3 notePos = note->transform().Position(), boxPos = box->transform().Position();
    std::vector<Moment> run;
    for (int i = 0; i < 600; ++i) {
        h.f.Frames(1);
        auto* lamp = h.Get<Light>("Lamp");
        run.push_back({static_cast<float>(h.f.rt->unscaledTime), h.Shown("FlashlightModel"),
                       lamp->Enabled() && lamp->gameObject().ActiveInHierarchy(), lamp->intensity,
                       note->transform().Position(), box->transform().Position(),
                       note->GetComponent<BoxCollider>()->isTrigger,
                       box->GetComponent<Rigidbody>()->isKinematic, h.pc->controllable,
                       UiTextView::Render()});
    }
    auto at = [&](float t) -> const Moment& {
        for (const Moment& m : run)
            if (m.time >= t - 1e-4f) return m;
        return run.back();
    };

    // In hand from the start, lit by its draw clip's event; 100 % battery aims at full light.
    EXPECT_TRUE(at(0.9f).flashlightShown);
    EXPECT_TRUE(at(0.9f).lampOn);
    EXPECT_GT(at(0.9f).lampIntensity, 0);
    // Its own key puts it away (dark, hidden) and draws it again.
    EXPECT_FALSE(at(1.8f).flashlightShown);
    EXPECT_FALSE(at(1.8f).lampOn);
    EXPECT_TRUE(at(2.9f).flashlightShown);
    EXPECT_TRUE(at(2.9f).lampOn);
    EXPECT_GE(h.Played("flashlight_click"), 3);

    // The note, lifted before the camera with the player held still, read and put down.
    EXPECT_GT(glm::length(at(5.2f).note - notePos), 0.3f) << "lifted";
    EXPECT_FALSE(at(5.2f).controllable);
    EXPECT_NE(at(6.0f).view.find("The cellar key is under the stairs."), std::string::npos);
    EXPECT_EQ(at(6.9f).view.find("The cellar key is under the stairs."), std::string::npos);
    EXPECT_EQ(at(7.6f).note, notePos) << "back exactly where it lay";
    EXPECT_FALSE(at(7.6f).noteTrigger);
    EXPECT_TRUE(at(7.6f).controllable) << "unlocked after the next physics step";

    // The music box: its name a second after the lift, then back as it was, kinematic again.
    EXPECT_EQ(at(9.0f).view.find("Music box"), std::string::npos);
    EXPECT_NE(at(9.8f).view.find("Music box"), std::string::npos);
    EXPECT_FALSE(at(9.8f).controllable);
    EXPECT_EQ(at(11.5f).box, boxPos);
    EXPECT_TRUE(at(11.5f).boxKinematic);
    EXPECT_TRUE(at(11.5f).controllable);
}

// The switcher never shows two items, puts away before it draws, and refuses while examining.
TEST(Held, SwitchingPutsTheItemInHandAwayBeforeDrawingTheNextAndIsRefusedWhileExamining) {
    House h;
    h.Load();
    h.f.Seconds(1);
    ASSERT_EQ(h.switcher->currentItem, 0);
    h.PickUp("MeleePickup");
    h.switcher->SelectItem(3);
    bool overlap = false, crowbarBeforeHidden = false;
    for (int i = 0; i < 60; ++i) {
        h.f.Frames(1);
        overlap |= h.ShownItems() > 1;
        crowbarBeforeHidden |= h.Shown("MeleeModel") && h.Shown("FlashlightModel");
    }
    EXPECT_FALSE(overlap);
    EXPECT_FALSE(crowbarBeforeHidden);
    EXPECT_TRUE(h.Shown("MeleeModel"));
    EXPECT_EQ(h.switcher->currentItem, 3);

    // Selecting the item in hand puts it away; the next physics step empties the hands.
    h.switcher->SelectItem(3);
    h.f.Seconds(1);
    EXPECT_EQ(h.ShownItems(), 0);
    EXPECT_EQ(h.switcher->currentItem, -1);

    // While an item is examined nothing is drawn.
    h.f.rt->FindObjectOfType<ExamineManager>()->isExamining = true;
    h.switcher->SelectItem(0);
    h.f.Seconds(1);
    EXPECT_EQ(h.ShownItems(), 0);
    h.f.rt->FindObjectOfType<ExamineManager>()->isExamining = false;

    // A switcher ID that names no held item is logged and changes nothing.
    h.switcher->SelectItem(9);
    EXPECT_TRUE(h.f.log.Contains("no held item with switcher ID 9"));
    EXPECT_EQ(h.switcher->currentItem, -1);
}

// The lantern burns its oil only while held, drives the HUD meter, never dims below dark once
// the oil is gone, and comes back lit after a load.
TEST(Held, TheLanternBurnsOilWhileHeldAndComesBackLitAfterALoad) {
    House h;
    h.Load();
    h.PickUp("LanternPickup");
    EXPECT_EQ(h.switcher->currentLightObject, 1) << "the pick-up marks the light it brings for the own key";
    h.f.Seconds(1);
    h.Tap(KeyCode::F);
    h.f.Seconds(1.5f);
    auto* lantern = h.Get<LanternItem>("Lantern");
    auto* light = h.Get<Light>("LanternLight");
    EXPECT_TRUE(h.Shown("LanternModel"));
    EXPECT_FALSE(h.Shown("FlashlightModel"));
    EXPECT_TRUE(h.Shown("LightMeter"));
    EXPECT_NEAR(light->intensity, 1, 1e-4);
    float oil = lantern->oilPercentage;
    h.f.Seconds(10);
    EXPECT_NEAR(oil - lantern->oilPercentage, 10, 0.2f) << "1 % a second with 100 s of oil";
    int steps = static_cast<int>((100 - lantern->oilPercentage) / 5);
    EXPECT_NEAR(lantern->reduceIntensity, 1 - 0.05f * steps, 1e-4) << "a 5 % step at every 5 % of oil";

    // Out of oil: dark, and no further step below it.
    lantern->oilPercentage = 0.5f;
    lantern->reductionFactor = 0;
    h.f.Seconds(20);
    EXPECT_GE(lantern->reduceIntensity, 0);
    EXPECT_GE(light->intensity, 0);
    EXPECT_FLOAT_EQ(lantern->oilPercentage, 0);

    // Saved and loaded in hand with the flame it had.
    lantern->oilPercentage = 60;
    auto saved = lantern->OnSave();
    ASSERT_TRUE(saved);
    (*saved)["lightIntensity"] = 0.6f;
    h.switcher->DisableItems();
    h.f.Seconds(0.5f);
    lantern->OnLoad(*saved);
    h.switcher->ActivateItem(1);
    h.f.Frames(2);
    EXPECT_TRUE(h.Shown("LanternLight"));
    EXPECT_NEAR(light->intensity, 0.6f, 1e-4);
    EXPECT_FLOAT_EQ(lantern->oilPercentage, 60 - 2 * h.f.step * 100 / lantern->oilLifeInSec);
}

// The candle burns down, blows out on its key and comes back as one candle with its level.
TEST(Held, TheCandleBlownOutComesBackAsOneCandleWithItsBurnLevel) {
    House h;
    h.Load();
    h.PickUp("CandlePickup");
    h.switcher->SelectItem(2);
    h.f.Seconds(1);
    EXPECT_FALSE(HeldInventory::Has(h.inventory, candleID)) << "in hand, not in the bag";
    EXPECT_EQ(h.switcher->currentLightObject, 2);
    h.f.Seconds(5);
    auto* candle = h.Get<CandleItem>("Candle");
    float wax = candle->WaxScale();
    EXPECT_LT(wax, 1.0f);
    for (int round = 0; round < 2; ++round) {
        h.Tap(KeyCode::F);
        h.f.Seconds(1.5f);
        EXPECT_FALSE(h.Shown("CandleModel"));
        EXPECT_EQ(HeldInventory::Amount(h.inventory, candleID), 1) << "round " << round;
        EXPECT_GE(h.Played("candle_blow"), round + 1);
        std::string stored = HeldInventory::StoredValue(h.inventory, candleID);
        EXPECT_NEAR(std::stof(stored), (candle->WaxScale() - 0.2f) * 100 / 0.8f, 1e-3);
        // Drawn again from the inventory: the level it carried.
        candle->OnSetValue(stored);
        h.switcher->SelectItem(2);
        h.f.Seconds(1);
    }
}

// The crowbar swings only when unlocked and raised, and breaks the vase it hits.
TEST(Held, TheCrowbarBreaksTheVaseItHitsButNotWhileLockedOrLoweredAtAWall) {
    House h;
    h.Load();
    h.PickUp("MeleePickup");
    h.Stand({3, 1.05f, 1.2f}, 0);
    h.switcher->SelectItem(3);
    h.f.Seconds(1.5f);
    ASSERT_TRUE(h.Shown("MeleeModel"));
    auto* registry = h.f.rt->FindObjectOfType<ScriptManager>();
    registry->ScriptGlobalState = false;
    h.Tap(KeyCode::Mouse0);
    h.f.Seconds(1);
    EXPECT_EQ(h.Played("melee_swing"), 0);
    EXPECT_TRUE(h.Shown("Vase"));
    registry->ScriptGlobalState = true;
    h.Tap(KeyCode::Mouse0);
    h.f.Seconds(0.1f);
    EXPECT_EQ(h.Played("melee_swing"), 1);
    EXPECT_TRUE(h.Shown("Vase")) << "the blow lands after its delay";
    h.f.Seconds(0.5f);
    EXPECT_EQ(h.Obj("HouseHeld/Vase"), nullptr);

    // Face to the wall: the arms are lowered once, and no swing starts until they are raised.
    h.Stand({0, 1.05f, 13.6f}, 0);
    auto* melee = h.switcher->ItemList[3]->GetComponent<MeleeController>();
    EXPECT_TRUE(h.switcher->hit);
    EXPECT_TRUE(melee->wallHit);
    EXPECT_TRUE(h.switcher->WallDetectAnim->IsPlaying("ArmsLower"));
    h.f.Seconds(0.5f);
    h.Tap(KeyCode::Mouse0);
    EXPECT_EQ(h.Played("melee_swing"), 1) << "no swing against the wall";
    h.Stand({0, 1.05f, 10}, 0);
    EXPECT_FALSE(melee->wallHit);
    EXPECT_TRUE(h.switcher->WallDetectAnim->IsPlaying("ArmsRaise"));
    EXPECT_NE(h.Obj("VaseShards(Clone)"), nullptr) << "broken into shards";
}

// The revolver: the wheel draws it, each shot marks the wall, the magazine is the inventory
// amount, an empty magazine reloads from the bullets, aiming narrows the view, and a shot at
// the dummy hurts it.
TEST(Held, TheRevolverMarksTheWallReloadsFromItsBulletsAimsAndHurtsTheDummy) {
    House h;
    h.Load();
    h.PickUp("FirearmPickup");
    h.PickUp("Bullets");
    h.switcher->weaponItem = 4;
    h.f.Seconds(1);
    InputSystem::Current()->SetVirtualAxis("Mouse ScrollWheel", 1);
    h.f.Frames(1);
    InputSystem::Current()->SetVirtualAxis("Mouse ScrollWheel", 0);
    h.f.Seconds(1.5f);
    auto* gun = h.Get<WeaponController>("Firearm");
    ASSERT_TRUE(h.Shown("FirearmModel"));
    EXPECT_FALSE(h.Shown("FlashlightModel"));
    EXPECT_TRUE(h.Shown("Ammo"));
    EXPECT_EQ(h.Get<Text>("Magazine")->GetText(), "5");
    EXPECT_EQ(h.Get<Text>("Reserve")->GetText(), "7");

    GameObject* wall = h.Obj("LadderWall");
    int before = wall->transform().ChildCount();
    for (int shot = 0; shot < 5; ++shot) {
        h.Tap(KeyCode::Mouse0);
        h.f.Seconds(0.2f);
    }
    EXPECT_EQ(h.Played("gun_fire"), 5);
    EXPECT_EQ(wall->transform().ChildCount() - before, 5) << "one mark a shot, on the wall";
    // Empty: refilled at once from the seven bullets, leaving two.
    h.f.Frames(2);
    EXPECT_EQ(gun->bulletsRemaining, 5);
    EXPECT_EQ(HeldInventory::Amount(h.inventory, bulletsID), 2);
    EXPECT_EQ(HeldInventory::Amount(h.inventory, revolverID), 5) << "the revolver's amount is its magazine";
    h.f.Seconds(1.2f);
    EXPECT_EQ(h.Get<Text>("Reserve")->GetText(), "2");

    // Aiming narrows the view toward 40 degrees; letting go widens it back.
    auto* cam = h.f.rt->FindObjectOfType<ScriptManager>()->MainCamera.Get();
    InputSystem::Current()->PressKey(KeyCode::Mouse1);
    h.f.Seconds(3);
    EXPECT_LT(cam->fieldOfView, 46) << "on its way to 40";
    InputSystem::Current()->ReleaseKey(KeyCode::Mouse1);
    h.f.Seconds(3);
    EXPECT_NEAR(cam->fieldOfView, 60, 1);

    // The shotgun mode: ten pellets on one point for one round; a press within the fire rate
    // sounds and kicks but fires nothing and spends nothing.
    gun->currentMode = fireMode::Shotgun;
    gun->fireRate = 1;
    int marks = wall->transform().ChildCount(), fired = h.Played("gun_fire"),
        magazine = gun->bulletsRemaining;
    h.Tap(KeyCode::Mouse0);
    EXPECT_EQ(wall->transform().ChildCount() - marks, 10);
    EXPECT_EQ(magazine - gun->bulletsRemaining, 1);
    h.f.Seconds(0.3f);
    h.Tap(KeyCode::Mouse0);
    EXPECT_EQ(wall->transform().ChildCount() - marks, 10) << "no pellets within the fire rate";
    EXPECT_EQ(magazine - gun->bulletsRemaining, 1);
    EXPECT_EQ(h.Played("gun_fire") - fired, 2);
    gun->currentMode = fireMode::Semi;
    gun->fireRate = 0.1f;
    h.f.Seconds(1);

    // The dummy is flesh: the shot sends it the damage, and it breaks.
    h.Stand({-3, 1.05f, 6}, 0);
    h.Tap(KeyCode::Mouse0);
    h.f.Frames(2);
    EXPECT_TRUE(h.f.log.Contains("HIT: Dummy"));
    EXPECT_EQ(h.Obj("Dummy"), nullptr);
    EXPECT_NE(h.Obj("DummyRemains(Clone)"), nullptr);

    // The mode switch blocks firing for 0.6 s and then fires automatically while held.
    h.Tap(KeyCode::M);
    h.f.Seconds(0.7f);
    EXPECT_EQ(gun->currentMode, fireMode::Auto);
}

// Looking through a scope: the picture covers the screen once the sights are up and goes with
// them; the spread widens on the run and in fire and narrows at rest, within the aim's bounds
// while aiming.
TEST(Held, TheScopePictureCoversTheScreenWhileAimingAndTheSpreadFollowsMovementAndFire) {
    House h;
    h.Load();
    h.PickUp("FirearmPickup");
    h.PickUp("Bullets");
    h.switcher->SelectItem(4);
    h.f.Seconds(1.5f);
    auto* gun = h.Get<WeaponController>("Firearm");
    ASSERT_TRUE(h.Shown("FirearmModel"));
    gun->aimMode = Aim::Sniper;
    gun->scopeTexture.Reset(dynamic_cast<Texture*>(h.f.rt->Assets().Load("PuzzleLightOn")));
    ASSERT_TRUE(gun->scopeTexture);
    auto scoped = [] { return UiTextView::Render().find("RawImage PuzzleLightOn") != std::string::npos; };

    EXPECT_NEAR(gun->triggerTime, gun->baseInaccuracyHIP, 1e-4) << "at rest, the hip's narrowest";
    InputSystem::Current()->PressKey(KeyCode::W);
    h.f.Seconds(1);
    EXPECT_NEAR(gun->triggerTime, gun->maxInaccuracyHIP, 1e-4) << "widest on the run";
    InputSystem::Current()->ReleaseKey(KeyCode::W);
    h.f.Seconds(1);
    EXPECT_NEAR(gun->triggerTime, gun->baseInaccuracyHIP, 1e-4);

    InputSystem::Current()->PressKey(KeyCode::Mouse1);
    h.f.Frames(2);
    EXPECT_FALSE(scoped()) << "not before the sights are up";
    h.f.Seconds(0.5f);
    EXPECT_TRUE(gun->inScope);
    EXPECT_TRUE(scoped());
    for (Renderer* r : gun->GetComponentsInChildren<Renderer>(true))
        EXPECT_FALSE(r->Enabled()) << r->Name() << ": the picture takes over from the model";
    EXPECT_NEAR(gun->triggerTime, gun->baseInaccuracyAIM, 1e-4) << "aiming narrows it to the aim's bounds";
    InputSystem::Current()->PressKey(KeyCode::Mouse0);
    h.f.Frames(1);
    EXPECT_NEAR(gun->triggerTime, gun->baseInaccuracyAIM + gun->inaccuracyIncreaseOverTime, 1e-4)
        << "a shot widens it";
    InputSystem::Current()->ReleaseKey(KeyCode::Mouse0);
    h.f.Frames(1);
    EXPECT_NEAR(gun->triggerTime, gun->baseInaccuracyAIM, 1e-4) << "and it narrows again at once";
    InputSystem::Current()->ReleaseKey(KeyCode::Mouse1);
    h.f.Frames(2);
    EXPECT_FALSE(gun->inScope);
    EXPECT_FALSE(scoped()) << "gone with the sights";

    // Scoped again, then the firearm put away: the picture does not stay behind.
    InputSystem::Current()->PressKey(KeyCode::Mouse1);
    h.f.Seconds(0.5f);
    ASSERT_TRUE(scoped());
    InputSystem::Current()->ReleaseKey(KeyCode::Mouse1);
    h.switcher->DisableItems();
    h.f.Frames(2);
    EXPECT_FALSE(scoped());
}

// Health in the house: hurt with a sound and the overlay, slowed at low health, healed by the
// bandage, killed by the mirror shards, and revived with ten seconds of invisibility.
TEST(Held, HealthIsHurtHealedEndedByTheShardsAndRevivedWithASpell) {
    House h;
    h.Load();
    auto* hm = h.pc->GetComponent<HealthManager>();
    auto* number = h.Get<Text>("HealthNumber");
    hm->ApplyDamage(30, -1);
    h.f.Frames(1);
    EXPECT_EQ(number->GetText(), "70");
    EXPECT_EQ(h.Played("hurt1") + h.Played("hurt2"), 1);
    hm->ApplyDamage(60.5f, -1);
    h.f.Frames(1);
    EXPECT_EQ(number->GetText(), "10") << "9.5 shows as the even 10";
    EXPECT_FLOAT_EQ(h.pc->walkSpeed, 2) << "slowed at low health";

    // The bandage, used as the interaction uses it: healed and gone.
    h.Get<Heal>("Bandage")->UseObject();
    h.f.Frames(2);
    EXPECT_EQ(number->GetText(), "34");
    EXPECT_FLOAT_EQ(h.pc->walkSpeed, 4) << "back to the normal walk";
    EXPECT_EQ(h.Obj("Bandage"), nullptr);
    EXPECT_EQ(h.Played("heal"), 1);

    // Into the shards: dead, with the dead panel at once.
    h.Stand({6, 1.05f, 10}, 0);
    h.f.Frames(3);
    EXPECT_TRUE(hm->isDead);
    EXPECT_TRUE(h.Shown("DeadPanel"));
    EXPECT_TRUE(h.f.log.Contains("killed by other factor"));
    hm->ApplyDamage(10, -1);
    hm->ApplyHeal(50);
    EXPECT_EQ(hm->Health, 0) << "a dead player neither takes damage nor heals";

    // Revived: full health, the dead panel gone, and ten seconds that antagonists ignore.
    hm->RevivePlayerGameplay();
    h.f.Frames(1);
    EXPECT_FALSE(h.Shown("DeadPanel"));
    EXPECT_EQ(hm->Health, 100);
    EXPECT_TRUE(hm->isDead);
    h.f.Seconds(9.5f);
    EXPECT_TRUE(hm->isDead);
    h.f.Seconds(1);
    EXPECT_FALSE(hm->isDead);
    EXPECT_EQ(number->GetText(), "100");
}

// A battery is spent only on a flashlight that takes it: in hand, low, and not reloading.
TEST(Held, TheFlashlightTakesABatteryOnlyInHandWhenLowAndOnceAtATime) {
    House h;
    h.Load();
    h.f.Seconds(1);
    auto* flashlight = h.switcher->ItemList[0]->GetComponent<FlashlightScript>();
    flashlight->batteryPercentage = 20;
    h.switcher->DeselectItems();
    h.f.Seconds(1);
    ASSERT_FALSE(h.Shown("FlashlightModel"));
    EXPECT_FALSE(flashlight->CanReload) << "not in hand";
    h.switcher->SelectItem(0);
    h.f.Seconds(1);
    EXPECT_TRUE(flashlight->CanReload);
    int clicks = h.Played("flashlight_click");
    flashlight->Reload();
    h.f.Frames(1);
    EXPECT_FALSE(flashlight->CanReload) << "a reload is under way";
    flashlight->Reload();
    h.f.Seconds(1.5f);
    EXPECT_EQ(h.Played("flashlight_click") - clicks, 2) << "one reload: its click and its clip's lamp event";
    EXPECT_FLOAT_EQ(flashlight->batteryPercentage, 100);
    EXPECT_FALSE(flashlight->CanReload);
}

// Put back, an examined item is as it was found: a trigger stays a trigger, and the player
// collides with it again.
TEST(Held, AnExaminedItemPutBackKeepsItsTriggerAndCollidesWithThePlayerAgain) {
    House h;
    h.Load();
    h.Stand({-8.5f, 1.05f, 0}, 0);
    GameObject* box = h.Obj("Box");
    auto* lid = box->GetComponent<BoxCollider>();
    lid->SetIsTrigger(true);
    auto* ring = h.Obj("Ring")->GetComponent<BoxCollider>();
    auto* mover = h.pc->GetComponent<CharacterController>();
    h.Tap(KeyCode::Mouse0);
    h.f.Seconds(0.5f);
    ASSERT_TRUE(h.f.rt->FindObjectOfType<ExamineManager>()->isObjectHeld);
    EXPECT_TRUE(ring->isTrigger);
    EXPECT_TRUE(Physics::GetIgnoreCollision(*ring, *mover));
    EXPECT_FALSE(h.pc->controllable);
    h.f.Seconds(0.5f);
    h.Tap(KeyCode::Mouse0);
    h.f.Seconds(0.5f);
    EXPECT_TRUE(lid->isTrigger) << "a trigger before the lift";
    EXPECT_FALSE(ring->isTrigger);
    EXPECT_FALSE(Physics::GetIgnoreCollision(*ring, *mover));
    EXPECT_FALSE(Physics::GetIgnoreCollision(*lid, *mover));
    EXPECT_TRUE(h.pc->controllable);
}

// The switcher's block of a save: the item in hand comes back in hand with its own state, and
// a saved switcher ID that names no held item is logged and skipped.
TEST(Held, TheSavedSwitcherBlockPutsTheLanternBackInHandAndSkipsABadID) {
    House h;
    h.Load();
    h.PickUp("LanternPickup");
    h.switcher->SelectItem(1);
    h.f.Seconds(3);
    auto* lantern = h.Get<LanternItem>("Lantern");
    Json block = SwitcherSave::Block(h.switcher);
    EXPECT_EQ(block["switcherActiveItem"], 1);
    ASSERT_TRUE(block.contains("switcher_item_lantern"));
    float oil = block["switcher_item_lantern"]["LanternItem"]["lightPercentage"].get<float>();
    EXPECT_NEAR(oil, lantern->oilPercentage, 1e-4);
    EXPECT_TRUE(block.contains("switcher_item_flashlight"));
    EXPECT_FALSE(block.contains("switcher_item_melee")) << "nothing of the crowbar is saved";

    h.switcher->DisableItems();
    h.f.Seconds(0.5f);
    lantern->oilPercentage = 100;
    SwitcherSave::Restore(*h.switcher, block);
    h.f.Frames(1);
    EXPECT_TRUE(h.Shown("LanternModel"));
    EXPECT_EQ(h.switcher->currentItem, 1);
    EXPECT_NEAR(lantern->oilPercentage, oil, 0.1f);

    block["switcherActiveItem"] = 9;
    block["switcher_item_lantern"]["LanternItem"]["lightPercentage"] = "lots";
    h.switcher->DisableItems();
    h.f.Seconds(0.5f);
    SwitcherSave::Restore(*h.switcher, block);
    h.f.Frames(1);
    EXPECT_TRUE(h.f.log.Contains("\"switcherActiveItem\" is missing or names no held item"));
    EXPECT_TRUE(h.f.log.Contains("saved \"lightPercentage\" is missing or out of range"));
    EXPECT_EQ(h.ShownItems(), 0);
}

// A second item inside the one examined is lifted out and put back on its own; an inventory
// item's copy is gone when put away.
TEST(Held, TheRingInsideTheMusicBoxIsLiftedOutAndTheInspectedCopyIsGoneWhenPutAway) {
    House h;
    h.Load();
    h.Stand({-8.5f, 1.05f, 0}, 0);
    auto* examine = h.f.rt->FindObjectOfType<ExamineManager>();
    GameObject* ring = h.Obj("Ring");
    Vector3 ringLocal = ring->transform().LocalPosition();
    // A click picks a part: the grab key must be another than the left button for that.
    for (InputMap& in : h.f.rt->FindObjectOfType<InputController>()->InputsList)
        if (in.Input == "Pickup") in.Key = KeyCode::G;
    h.Tap(KeyCode::G);
    h.f.Seconds(1);
    ASSERT_TRUE(examine->isObjectHeld);
    // The cursor (right button), then a click on the ring.
    h.Tap(KeyCode::Mouse1);
    auto* cam = h.f.rt->FindObjectOfType<ScriptManager>()->MainCamera.Get();
    Vector3 screen = cam->WorldToScreenPoint(ring->transform().Position());
    InputSystem::Current()->MovePointer({screen.x, screen.y});
    h.Tap(KeyCode::Mouse0);
    h.f.Seconds(1);
    EXPECT_EQ(examine->secondExamine.Get(), ring->GetComponent<InteractiveItem>());
    EXPECT_EQ(ring->transform().Parent(), nullptr) << "lifted out of the box";
    // The grab key puts only the ring back; a second press the box.
    h.Tap(KeyCode::G);
    h.f.Seconds(0.6f);
    EXPECT_EQ(ring->transform().Parent(), &h.Obj("Box")->transform());
    EXPECT_NEAR(glm::length(ring->transform().LocalPosition() - ringLocal), 0, 1e-4);
    EXPECT_TRUE(examine->isObjectHeld);
    h.Tap(KeyCode::G);
    h.f.Seconds(0.6f);
    EXPECT_FALSE(examine->isObjectHeld);

    // An inventory item inspected: a copy before the camera, destroyed when put away.
    GameObject* copy = Instantiate(*h.Obj("Note"));
    examine->ExamineObject(copy);
    h.f.Seconds(1);
    EXPECT_EQ(copy->Name(), "Inspect: Note");
    EXPECT_TRUE(examine->isObjectHeld);
    h.Tap(KeyCode::G);
    h.f.Seconds(0.6f);
    EXPECT_EQ(h.Obj("Inspect: Note"), nullptr);
    EXPECT_FALSE(examine->isObjectHeld);
}
