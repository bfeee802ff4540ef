// The north wing played from a script as a player would: a shutter, the hall's ambience, a hint that
// names the use key, the ammunition box emptied and refilled by an advertisement's reward, the
// sliding door, the chained gate before and after the cutter is found, the cellar's ambience,
// the autosave and the jump scare; then the autosave loaded again.
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "framework/camera_shaker.h"
#include "framework/constants.h"
#include "framework/json_manager.h"
#include "framework/prefs.h"
#include "framework/script_manager.h"
#include "player/flashlight_script.h"
#include "player/inventory.h"
#include "player/player_controller.h"
#include "tests/scenario_run.h"
#include "world/ambience_zone.h"
#include "world/bullet_manager.h"
#include "world/foot_step_manager.h"
#include "world/trigger_hint.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;
using Brackwell::Camera::Shaker::CameraShaker;
using Brackwell::JsonManager::FilePath;
using Brackwell::JsonManager::JsonManager;
using Vrex::Prefs::Prefs;

namespace {

struct LevelRun : ScenarioRun {
    void Start() { StartWithPlayer("GAMEPLAY", "level.txt"); }
    void Until(float time) {
        PlayUntil(time, [this] { TracePlayer("LEVEL_TRACE"); });
    }
    GameObject* Find(const char* path) { return f.rt->Find(path, true); }
    bool Shows(const std::string& text) const { return UiTextView::Render().find(text) != std::string::npos; }
    int Played(const char* clip) const { return AudioLog::Current().Count(AudioEvent::Start, clip); }
    AudioSource* Ambience() const { return ScriptManager::Instance()->AmbienceSource.Get(); }
    // The footprint that shows the lit look, or -1.
    int LitFootprint() {
        Texture* lit = FootStepManager::instance()->enableFootStepTexture.Get();
        for (int i = 0; i < 3; ++i) {
            std::string path = "HouseLevel/Footprints/Print" + std::to_string(i + 1);
            if (Find(path.c_str())->GetComponent<MeshRenderer>()->GetMaterial()->MainTexture() == lit)
                return i;
        }
        return -1;
    }
};

} // namespace

TEST(LevelScenario, TheNorthWingPlaysThroughAsThePlayerWalksIt) {
    LevelRun run;
    run.Start();
    Inventory* inventory = Inventory::Instance();
    const int ammunition = inventory->GetItemTotal(3);

    // The footprints light up one after another, every 3 s.
    run.Until(1.0f);
    int first = run.LitFootprint();
    EXPECT_GE(first, 0);
    run.Until(4.0f);
    EXPECT_EQ(run.LitFootprint(), (first + 1) % 3);
    run.Until(7.0f);
    EXPECT_EQ(run.LitFootprint(), (first + 2) % 3);

    // Coming into the wing a shutter bangs open; in the hall the wind fades in, and the hint
    // names the key bound to "Use".
    run.Until(7.4f);
    EXPECT_TRUE(run.Find("HouseLevel/Shutter")->GetComponent<Animation>()->IsPlaying("ShutterSwing"));
    EXPECT_EQ(run.Played("shutter_bang"), 1);
    EXPECT_EQ(run.Ambience()->clip->Name(), "hall_wind");
    EXPECT_TRUE(run.Ambience()->IsPlaying());
    EXPECT_TRUE(run.Shows("Press E to take what lies ahead"));

    // Four rounds taken: the box is empty and offers more for an advertisement.
    GameObject* offer = run.Find("HouseLevel/AmmoBox/AdsOffer");
    run.Until(9.1f);
    EXPECT_FALSE(offer->ActiveSelf()) << "three rounds taken";
    run.Until(9.6f);
    EXPECT_EQ(inventory->GetItemTotal(3), ammunition + 4);
    EXPECT_TRUE(offer->ActiveSelf());
    EXPECT_TRUE(run.Shows("Out of ammunition: watch an ad for more"));
    // The play scene started alone has no ad network; its reward arrives as the rewarded-ad
    // hand-off delivers it on the main thread.
    Constants::RewardedAd("MoreBullets", 0);
    EXPECT_FALSE(offer->ActiveSelf());
    run.Until(11.0f);
    EXPECT_EQ(inventory->GetItemTotal(3), ammunition + 5) << "the round the reward put in is taken";
    EXPECT_TRUE(offer->ActiveSelf()) << "and the box offers more again";

    // The sliding door opens as the player comes and closes behind.
    auto* door = run.Find("HouseLevel/SlidingDoor")->GetComponent<Animator>();
    run.Until(11.8f);
    EXPECT_EQ(door->GetCurrentAnimatorStateInfo(0).name, "Closed");
    run.Until(12.5f);
    EXPECT_EQ(door->GetCurrentAnimatorStateInfo(0).name, "Open Slide");
    run.Until(13.3f);
    EXPECT_EQ(door->GetCurrentAnimatorStateInfo(0).name, "Close Slide");
    EXPECT_TRUE(run.Shows("Need Chain Cutter To Cutt The Chain.")) << "the gate without the cutter";

    // With the cutter the chain is cut: the links fall, the cut is stored, the chain goes.
    GameObject* chain = run.Find("HouseLevel/Chain");
    run.Until(14.1f);
    EXPECT_EQ(inventory->GetItemTotal(40), 1);
    run.Until(16.4f);
    EXPECT_FALSE(run.Find("HouseLevel/Chain/Link2")->GetComponent<Rigidbody>()->isKinematic);
    EXPECT_EQ(StoredSettings::GetInt("chain_north_gate"), 1);
    EXPECT_TRUE(chain->ActiveSelf());
    run.Until(18.0f);
    EXPECT_TRUE(run.Find("HouseLevel/GateObjective")->ActiveSelf());
    EXPECT_FALSE(run.Find("HouseLevel/ChainLock")->ActiveSelf());
    EXPECT_FALSE(chain->ActiveSelf()) << "the chain does not hang on after its script has gone";
    EXPECT_EQ(inventory->GetItemTotal(40), 1) << "the cutter is kept";

    // The cellar's ambience, the autosave, and the jump scare.
    auto* flashlight = run.f.rt->FindObjectOfType<FlashlightScript>();
    GameObject* ghost = run.Find("HouseLevel/Ghost");
    run.Until(19.4f);
    EXPECT_EQ(run.Ambience()->clip->Name(), "hall_wind");
    EXPECT_LT(run.Ambience()->volume, 0.7f) << "the hall's wind fades out first";
    run.Until(20.2f);
    EXPECT_TRUE(ghost->ActiveSelf());
    EXPECT_EQ(run.Played("scare_scream"), 1);
    EXPECT_TRUE(CameraShaker::Instance->IsShaking());
    EXPECT_TRUE(flashlight->scare) << "the held flashlight flinches";
    EXPECT_TRUE(flashlight->GetComponent<Animation>()->IsPlaying("FlashlightScare"));
    EXPECT_TRUE(run.Find("HouseLevel/LightsFlicker")->ActiveSelf());
    auto* breath = run.Find("Player/Body/Breath")->GetComponent<AudioSource>();
    EXPECT_TRUE(breath->IsPlaying());
    run.Until(21.4f);
    EXPECT_EQ(run.Played("ghost_hiss"), 1) << "the ghost's clip asks for its hiss";
    EXPECT_FALSE(run.Find("HouseLevel/LightsFlicker")->ActiveSelf()) << "the flicker lasts a second";
    EXPECT_EQ(run.Ambience()->clip->Name(), "cellar_drip");
    run.Until(22.5f);
    EXPECT_FALSE(ghost->ActiveSelf());
    run.Until(26.0f);
    EXPECT_LT(breath->volume, 0.6f) << "the breathing fades once the fright has passed";
    EXPECT_FLOAT_EQ(run.Ambience()->volume, 0.6f);

    // The autosave wrote a slot; loading it brings back the cellar's ambience at once, and the
    // hint that was shown stays shown.
    std::string folder = JsonManager::GetFilePath(FilePath::GameSavesPath);
    ASSERT_TRUE(Files::Exists(folder + "Save0.sav"));
    EXPECT_FALSE(Files::Exists(folder + "Save1.sav")) << "one autosave";
    Prefs::Game_SaveName("Save0.sav");
    Prefs::Game_LoadState(1);
    ASSERT_NE(run.f.rt->LoadSceneNow("GAMEPLAY"), nullptr);
    run.f.Frames(3);
    EXPECT_EQ(run.Ambience()->clip->Name(), "cellar_drip");
    EXPECT_FLOAT_EQ(run.Ambience()->volume, 0.6f);
    EXPECT_TRUE(run.Ambience()->IsPlaying());
    EXPECT_TRUE(run.Find("HouseLevel/TakeHint")->GetComponent<TriggerHint>()->isShown);
}
