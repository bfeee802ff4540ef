// The security monitor's channels and power, and the radio, with their save blocks.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/scene_fixture.h"
#include "world/cctv.h"
#include "world/radio.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::testing::SceneFixture;

namespace {

// A monitor object with a chosen number of cameras, built inside the caller's fixture. The raw
// pointers are for looking at the scene objects, so a Monitor must not be used after its fixture
// is gone.
struct Monitor {
    CCTV* cctv = nullptr;
    std::vector<engine::Camera*> cams;
    engine::MeshRenderer* screen = nullptr;
    engine::Material* live = nullptr;
    engine::Material* off = nullptr;
    // Everything is wired up before the test runs its first frame, because Start gives up when it
    // finds Cameras empty. OffSound, PowerButton and PowerLight stay unassigned, so the tests also
    // run the monitor with those handles empty.
    Monitor(SceneFixture& f, int cameras) {
        for (int i = 0; i < cameras; ++i) {
            auto* cam = GameObject::Create("Camera" + std::to_string(i))->AddComponent<engine::Camera>();
            cams.push_back(cam);
        }
        GameObject* o = GameObject::Create("Monitor");
        // Keeps the source silent until TurnOnOff plays it, so the sound counts in the audio log
        // come from the switch alone.
        o->AddComponent<engine::AudioSource>()->playOnAwake = false;
        cctv = o->AddComponent<CCTV>();
        for (auto* cam : cams)
            cctv->Cameras.emplace_back(cam);
        screen = o->AddComponent<engine::MeshRenderer>();
        cctv->Display.Reset(screen);
        live = static_cast<engine::Material*>(
            f.rt->Assets().AddAsset(std::make_unique<engine::Material>(), "m/live"));
        off = static_cast<engine::Material*>(
            f.rt->Assets().AddAsset(std::make_unique<engine::Material>(), "m/off"));
        cctv->RenderMaterial.Reset(live);
        cctv->OffMaterial.Reset(off);
        cctv->OnSound.Reset(engine::AudioClip::Create("monitor_on", 0.2f));
        cctv->ChangeChannelSound.Reset(engine::AudioClip::Create("monitor_channel", 0.2f));
    }
    // Counts enabled cameras, whichever they are; the tests check separately that the right one is
    // on.
    int Rendering() const {
        int n = 0;
        for (auto* cam : cams)
            n += cam->Enabled() ? 1 : 0;
        return n;
    }
};

} // namespace

TEST(SecurityMonitor, ChannelsCycleWithTheWaitBetweenAndCamerasRenderOnlyWhileOn) {
    SceneFixture f;
    Monitor m(f, 3);
    f.Frames(2);
    // The cameras were just added and nothing here disabled them, so zero shows that the monitor
    // put them out itself.
    EXPECT_EQ(m.Rendering(), 0);
    EXPECT_EQ(m.screen->GetSharedMaterial(), m.off);
    m.cctv->ChangeChannel();
    EXPECT_EQ(m.cctv->channel, 0) << "no change while off";

    m.cctv->TurnOnOff();
    f.Frames(1);
    // Counted before the monitor is switched off: with no OffSound, that switch plays the clip
    // still on the source, which is monitor_on.
    EXPECT_EQ(engine::AudioLog::Current().Count(engine::AudioEvent::Start, "monitor_on"), 1);
    EXPECT_EQ(m.screen->GetSharedMaterial(), m.live);
    EXPECT_EQ(m.live->MainTexture(), m.cctv->currentRender.Get());
    EXPECT_TRUE(m.cams[0]->Enabled());
    EXPECT_EQ(m.cams[0]->targetTexture.Get(), m.cctv->currentRender.Get());
    std::vector<int> seen;
    // Four rounds over three cameras take the channel past the wrap: 1, 2, 0, 1. Had the second
    // call in a round been obeyed, the first round would already have given 2.
    for (int i = 0; i < 4; ++i) {
        m.cctv->ChangeChannel();
        m.cctv->ChangeChannel(); // within the wait: ignored
        // Just over the default antiSpam of 1 second, so canChange is true again for the next
        // round.
        f.Seconds(1.05f);
        seen.push_back(m.cctv->channel);
        EXPECT_EQ(m.Rendering(), 1);
        EXPECT_TRUE(m.cams[static_cast<std::size_t>(m.cctv->channel)]->Enabled());
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1}));
    // One sound per accepted change: the four ignored calls, and the earlier one made while off,
    // return before the clip is played.
    EXPECT_EQ(engine::AudioLog::Current().Count(engine::AudioEvent::Start, "monitor_channel"), 4);

    m.cctv->TurnOnOff();
    f.Frames(1);
    EXPECT_EQ(m.Rendering(), 0);
    EXPECT_EQ(m.screen->GetSharedMaterial(), m.off);
    // The channel survives switching off, so the block holds the last one reached, 1.
    EXPECT_EQ(*m.cctv->OnSave(), (engine::Json{{"isOn", false}, {"channel", 1}}));
}

// Covers both outcomes of OnLoad on a monitor with two cameras, where the valid channels are 0 and
// 1.
TEST(SecurityMonitor, ASavedChannelShowsOnLoadAndOneThatNoLongerFitsIsRefused) {
    SceneFixture f;
    Monitor m(f, 2);
    f.Frames(1);
    m.cctv->OnLoad(engine::Json{{"isOn", true}, {"channel", 1}});
    f.Frames(1);
    EXPECT_TRUE(m.cams[1]->Enabled());
    // Camera 0 was put out by the frame run before the load, while the monitor was still off.
    EXPECT_FALSE(m.cams[0]->Enabled());
    // 7 is out of range for two cameras, so the error is logged and the channel keeps the 1 from
    // the first load.
    m.cctv->OnLoad(engine::Json{{"isOn", true}, {"channel", 7}});
    EXPECT_TRUE(f.log.Contains("the saved \"channel\" is not one of its cameras"));
    EXPECT_EQ(m.cctv->channel, 1);
}

// With no cameras, Update returns before it uses channel as an index, and ChangeChannel returns
// before the wrap. TurnOnOff still flips isOn, so the later frames run with the monitor on.
TEST(SecurityMonitor, WithoutCamerasItSaysSoAndStaysInert) {
    SceneFixture f;
    Monitor m(f, 0);
    f.Frames(2);
    EXPECT_TRUE(f.log.Contains("[CCTV] Please assign at least one cctv camera."));
    m.cctv->TurnOnOff();
    m.cctv->ChangeChannel();
    f.Frames(2);
    EXPECT_EQ(m.cctv->channel, 0);
}

TEST(RadioSet, ItLoopsWhileOnWithItsColoursAndASavedOnRadioPlaysAgain) {
    engine::Json block;
    // Builds the same radio twice, once for the scene that saves and once for the scene that
    // loads.
    auto build = [](SceneFixture&) {
        GameObject* o = GameObject::Create("Radio");
        auto* source = o->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->clip.Reset(engine::AudioClip::Create("radio_music", 5));
        auto* radio = o->AddComponent<Radio>();
        radio->radioAudioSource.Reset(source);
        radio->pushButton.Reset(engine::AudioClip::Create("radio_button", 0.1f));
        radio->PowerLight.Reset(o->AddComponent<engine::Light>());
        return radio;
    };
    {
        SceneFixture f;
        Radio* radio = build(f);
        f.Frames(1);
        EXPECT_FALSE(radio->radioAudioSource->IsPlaying());
        EXPECT_EQ(radio->PowerLight->color, radio->OffColor);
        radio->UseObject();
        // 12 seconds is more than two lengths of the 5 second clip, so a source that did not loop
        // would have stopped by now.
        f.Seconds(12);
        EXPECT_TRUE(radio->radioAudioSource->IsPlaying()) << "it loops";
        EXPECT_EQ(radio->radioAudioSource->spatialBlend, 1);
        EXPECT_EQ(radio->PowerLight->color, (engine::Color{0, 1, 0, 1}));
        EXPECT_EQ(engine::AudioLog::Current().Count(engine::AudioEvent::Start, "radio_button"), 1);
        // Taken while the radio is on; the UseObject call after it switches the radio off but
        // cannot change the copy in block.
        block = *radio->OnSave();
        radio->UseObject();
        EXPECT_FALSE(radio->radioAudioSource->IsPlaying());
        EXPECT_EQ(radio->PowerLight->color, (engine::Color{1, 0, 0, 1}));
    }
    SceneFixture f;
    Radio* radio = build(f);
    f.Frames(1);
    // Loaded after a frame has run, so the radio has to start playing from the block and not from
    // its initial state.
    radio->OnLoad(block);
    f.Frames(1);
    EXPECT_TRUE(radio->isOn);
    EXPECT_TRUE(radio->radioAudioSource->IsPlaying());
    EXPECT_EQ(radio->PowerLight->color, radio->OnColor);
}
