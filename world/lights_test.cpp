// Lamps, wall switches and simple lights on their power supply, the event relay and the rotator,
// in small scenes of their own; the supply's hint in the sample's play scene.
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_log.h"
#include "engine/core/time.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "world/electricity.h"
#include "world/interact_events.h"
#include "world/interactive_light.h"
#include "world/rotator.h"
#include "world/simple_light.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::Light;
using engine::testing::SceneFixture;
using IL = InteractiveLight;

namespace {

// Counts started sounds by clip name, so each clip a test counts needs a name of its own.
int Played(const std::string& clip) {
    return engine::AudioLog::Current().Count(engine::AudioEvent::Start, clip);
}

// The fixture is declared first because members are built in order: the constructor body creates
// objects and clips, which need a running scene.
struct Room {
    SceneFixture f;
    Electricity* supply = nullptr;
    engine::AudioClip* on = nullptr;
    engine::AudioClip* off = nullptr;
    Room() {
        supply = GameObject::Create("FuseBox")->AddComponent<Electricity>();
        on = engine::AudioClip::Create("switch_on", 0.2f);
        off = engine::AudioClip::Create("switch_off", 0.2f);
    }

    // A light on its own child, lit or not as the scene gives it.
    Light* AddLight(GameObject& owner, bool lit) {
        GameObject* bulb = GameObject::Create("Bulb");
        bulb->transform().SetParent(&owner.transform());
        Light* light = bulb->AddComponent<Light>();
        light->SetEnabled(lit);
        return light;
    }
    // The child light is made before the component is added, and lightObj is not set here. The
    // lamp has to find the light by itself, which Lit then depends on.
    IL* Lamp(const char* name, IL::InteractType type, bool lit) {
        GameObject* o = GameObject::Create(name);
        AddLight(*o, lit);
        auto* lamp = o->AddComponent<IL>();
        lamp->interactType = type;
        lamp->electricity.Reset(supply);
        lamp->SwitchOn.Reset(on);
        lamp->SwitchOff.Reset(off);
        return lamp;
    }
    // Dereferences lightObj unchecked, so call it only after the frames in which the lamp has
    // found its light.
    bool Lit(IL* lamp) { return lamp->lightObj->Enabled(); }
};

} // namespace

TEST(Lights, TheSupplyIsOffAtStartAndLampsKeepTheirChosenPositionUntilItComesBack) {
    Room room;
    IL* lamp = room.Lamp("Lamp", IL::InteractType::Lamp, true);
    IL* dark = room.Lamp("DarkLamp", IL::InteractType::Lamp, false);
    room.f.Frames(2);
    EXPECT_FALSE(room.supply->isPoweredOn);
    EXPECT_FALSE(room.Lit(lamp)) << "no power, no light";
    EXPECT_TRUE(lamp->defaultPower) << "the lamp the scene lit stays chosen on";

    // Used while the supply is off: refused, nothing changes, no click.
    lamp->UseObject();
    room.f.Frames(1);
    // A lamp's isPoweredOn stays true in the dark, so the flag and the light differ here. The wall
    // switch in the next test drops its flag when the power goes.
    EXPECT_TRUE(lamp->isPoweredOn);
    // The lamp is chosen on, so a use that got through would have turned it off and played this
    // clip.
    EXPECT_EQ(Played("switch_off"), 0);

    room.supply->SwitchElectricity(true);
    room.f.Frames(1);
    EXPECT_TRUE(room.Lit(lamp));
    EXPECT_FALSE(room.Lit(dark));
    dark->UseObject();
    room.f.Frames(1);
    EXPECT_TRUE(room.Lit(dark));
    // Exactly one click, from using the dark lamp: the first lamp came back with the supply
    // without a sound.
    EXPECT_EQ(Played("switch_on"), 1);

    // Off and on again: both come back as the player left them.
    room.supply->SwitchElectricity(false);
    room.f.Frames(1);
    // Neither may be lit, hence the "or" inside EXPECT_FALSE; the check after the power returns
    // needs both lit, hence the "and".
    EXPECT_FALSE(room.Lit(lamp) || room.Lit(dark));
    room.supply->SwitchElectricity(true);
    room.f.Frames(1);
    EXPECT_TRUE(room.Lit(lamp) && room.Lit(dark));
}

TEST(Lights, AWallSwitchTurnedOnWithoutPowerComesOnWithTheSupplyAndItsLightFollows) {
    Room room;
    // The helper gives the switch a bulb of its own too. The ceiling light is a separate object,
    // tied to the switch only through the follower's interactiveLight handle.
    IL* wall = room.Lamp("WallSwitch", IL::InteractType::Switch, false);
    GameObject* ceiling = GameObject::Create("CeilingLight");
    Light* bulb = ceiling->AddComponent<Light>();
    bulb->SetEnabled(false);
    auto* follower = ceiling->AddComponent<SimpleLight>();
    follower->lightType = SimpleLight::LightType::SwitchControlled;
    follower->lightObj.Reset(bulb);
    follower->interactiveLight.Reset(wall);
    room.f.Frames(2);

    // Without power the switch refuses to move at all.
    wall->UseObject();
    room.f.Frames(1);
    EXPECT_FALSE(wall->defaultPower);
    room.supply->SwitchElectricity(true);
    // No frame runs between the supply coming on and this use, so the switch has to see the new
    // supply state at once.
    wall->UseObject();
    room.f.Frames(1);
    EXPECT_TRUE(wall->isPoweredOn);
    EXPECT_TRUE(bulb->Enabled());
    room.supply->SwitchElectricity(false);
    room.f.Frames(1);
    EXPECT_FALSE(wall->isPoweredOn) << "a switch without power shows off";
    EXPECT_TRUE(wall->defaultPower) << "but keeps the player's position";
    EXPECT_FALSE(bulb->Enabled());
    // Nobody uses the switch again: the bulb can only return through the position kept in
    // defaultPower.
    room.supply->SwitchElectricity(true);
    room.f.Frames(1);
    EXPECT_TRUE(bulb->Enabled());
}

TEST(Lights, ALampsSaveBlockRestoresTheChosenPosition) {
    // Declared outside the inner scope so that the block outlives the first room; the second room
    // then starts with nothing but the saved data.
    engine::Json block;
    {
        Room room;
        IL* lamp = room.Lamp("Lamp", IL::InteractType::Lamp, false);
        room.f.Frames(2);
        room.supply->SwitchElectricity(true);
        lamp->UseObject();
        block = *lamp->OnSave();
    }
    EXPECT_EQ(block, (engine::Json{{"isPoweredOn", true}, {"defaultPower", true}}));
    Room room;
    // Built unlit, so a lit bulb at the end can only come from the loaded block.
    IL* lamp = room.Lamp("Lamp", IL::InteractType::Lamp, false);
    room.f.Frames(2);
    // Loaded while the supply is still off: the chosen position has to wait in the lamp until the
    // power comes on.
    lamp->OnLoad(block);
    room.supply->SwitchElectricity(true);
    room.f.Frames(1);
    EXPECT_TRUE(room.Lit(lamp));
    // The flag is a string instead of a boolean. The lamp has to log that and keep the state
    // loaded before.
    lamp->OnLoad(engine::Json{{"isPoweredOn", "yes"}});
    EXPECT_TRUE(room.f.log.Contains("\"isPoweredOn\" is missing or not a flag"));
    EXPECT_TRUE(lamp->isPoweredOn) << "a damaged block changes nothing";
}

TEST(Lights, AFlickeringLightRunsItsClipOnlyWhileItsSupplyIsOn) {
    Room room;
    GameObject* o = GameObject::Create("Flicker");
    auto* anim = o->AddComponent<engine::Animation>();
    anim->clip.Reset(engine::AnimationClip::Create("flicker", 0.5f));
    // With automatic play off, a running clip can only have been started by the light.
    anim->playAutomatically = false;
    Light* bulb = o->AddComponent<Light>();
    auto* flicker = o->AddComponent<SimpleLight>();
    flicker->lightType = SimpleLight::LightType::Flickering;
    flicker->lightObj.Reset(bulb);
    flicker->electricity.Reset(room.supply);
    flicker->anim.Reset(anim); // it woke before its type was set
    room.f.Frames(2);
    EXPECT_FALSE(anim->IsPlaying());
    EXPECT_FALSE(bulb->Enabled());
    room.supply->SwitchElectricity(true);
    room.f.Frames(1);
    EXPECT_TRUE(anim->IsPlaying());
    EXPECT_TRUE(bulb->Enabled());

    // A flash lasts two seconds.
    GameObject* other = GameObject::Create("Flash");
    Light* flashBulb = other->AddComponent<Light>();
    flashBulb->SetEnabled(false);
    // Neither a type nor a supply is set, so this part tests the default light type, which needs
    // no electricity to flash.
    auto* flash = other->AddComponent<SimpleLight>();
    flash->lightObj.Reset(flashBulb);
    room.f.Frames(1);
    flash->EnableLight();
    // The two checks close in on the two seconds from both sides: still lit after 1.9 s, dark
    // after 1.9 + 0.2 = 2.1 s.
    room.f.Seconds(1.9f);
    EXPECT_TRUE(flashBulb->Enabled());
    room.f.Seconds(0.2f);
    EXPECT_FALSE(flashBulb->Enabled());
}

TEST(InteractEventsRelay, EachKindAndRepeatModeDoesWhatItSays) {
    struct Case {
        InteractEvents::Repeat mode;
        std::vector<std::string> raised; // after each of three uses: "on", "back" or "-"
    };
    const std::vector<Case> cases = {
        {InteractEvents::Repeat::OnOff, {"on", "back", "on"}},
        {InteractEvents::Repeat::MoreTimes, {"on", "on", "on"}},
        {InteractEvents::Repeat::Once, {"on", "-", "-"}},
    };
    for (const Case& c : cases) {
        // A new scene for each mode, so that the relay starts unused and the click count ends at
        // three each time instead of adding up.
        SceneFixture f;
        GameObject* o = GameObject::Create("Relay");
        auto* relay = o->AddComponent<InteractEvents>();
        relay->InteractType = InteractEvents::Type::Event;
        relay->RepeatMode = c.mode;
        relay->InteractSound.Reset(engine::AudioClip::Create("relay_click", 0.1f));
        std::string last;
        relay->InteractEvent.AddListener([&] { last = "on"; });
        relay->InteractBackEvent.AddListener([&] { last = "back"; });
        f.Frames(1);
        // The second use goes through Interact and the others through UseObject, so both entries
        // must share one state. In OnOff mode, for example, the three uses give "on", "back",
        // "on".
        for (std::size_t i = 0; i < c.raised.size(); ++i) {
            // Reset before each use, so that a use raising no event shows as "-" and not as the
            // previous result.
            last = "-";
            (i == 1 ? relay->Interact() : relay->UseObject());
            EXPECT_EQ(last, c.raised[i]) << "mode " << static_cast<int>(c.mode) << ", use " << i + 1;
        }
        // In Once mode the second and third uses raise nothing, yet they still click.
        EXPECT_EQ(Played("relay_click"), 3) << "the sound plays on every use";
    }
}

TEST(InteractEventsRelay, ItForwardsItsMessageAndPlaysAnAnimationOnlyOnceInOnceMode) {
    SceneFixture f;
    // One target carries both the animation and the lamp, so the two relays act on the same object
    // in different ways. The lamp has no supply assigned and still accepts the message.
    GameObject* target = GameObject::Create("Target");
    auto* anim = target->AddComponent<engine::Animation>();
    anim->playAutomatically = false;
    anim->AddClip(engine::AnimationClip::Create("Open", 0.2f), "Open");
    auto* lamp = target->AddComponent<IL>();
    GameObject* a = GameObject::Create("Forward");
    auto* forward = a->AddComponent<InteractEvents>();
    forward->InteractObject.Reset(target);
    forward->InteractMessage = "SwitchLight";
    GameObject* b = GameObject::Create("Animate");
    auto* animate = b->AddComponent<InteractEvents>();
    animate->InteractType = InteractEvents::Type::Animation;
    animate->RepeatMode = InteractEvents::Repeat::Once;
    animate->InteractObject.Reset(target);
    animate->AnimationName = "Open";
    animate->AnimationSpeed = 2;
    f.Frames(1);
    forward->UseObject();
    EXPECT_TRUE(lamp->isPoweredOn) << "the message reached the lamp";
    animate->UseObject();
    EXPECT_TRUE(anim->IsPlaying("Open"));
    EXPECT_EQ(anim->State("Open")->speed, 2);
    // The 0.2 s clip at speed 2 lasts 0.1 s, so it has surely ended after 0.3 s and the next use
    // starts from a stopped animation.
    f.Seconds(0.3f);
    EXPECT_FALSE(anim->IsPlaying());
    animate->UseObject();
    EXPECT_FALSE(anim->IsPlaying()) << "once is once";
}

TEST(RotatorTurning, ItKeepsTurningByRealTimeWhileTheGameIsPaused) {
    SceneFixture f;
    GameObject* fan = GameObject::Create("Fan");
    auto* rotator = fan->AddComponent<Rotator>();
    rotator->rotateAxis = Rotator::axis::Y;
    rotator->rotateSpeed = 90;
    rotator->inverse = true;
    f.Frames(1);
    // Zero scale stops game time, so any turning measured below must come from unscaled time.
    engine::Time::SetTimeScale(0);
    const float before = fan->transform().LocalEulerAngles().y;
    f.Seconds(1.0f);
    // The scale is global to the engine, so it is put back before the checks.
    engine::Time::SetTimeScale(1);
    float turned = before - fan->transform().LocalEulerAngles().y;
    // Undoes the wrap at zero: turning back from 10 to 280 degrees gives 10 - 280 = -270, and
    // adding 360 makes it 90.
    if (turned < 0) turned += 360;
    // At 90 degrees a second, the 3 degrees allowed are about 0.03 s of turning, which leaves room
    // for frame rounding.
    EXPECT_NEAR(turned, 90, 3) << "a quarter turn backwards in a real second";
}
