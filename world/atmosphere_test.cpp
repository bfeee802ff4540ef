// The house's atmosphere in small scenes: ambience zones handing the player's ambience source
// over with a cross-fade and coming back from a save, the fright of a jump scare, and the
// footprint trail.
#include "engine/animation/animation.h"
#include "engine/animation/animation_clip.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/texture.h"
#include "engine/testing/scene_fixture.h"
#include "framework/camera_shaker.h"
#include "framework/script_manager.h"
#include "player/player_controller.h"
#include "world/ambience_zone.h"
#include "world/foot_step.h"
#include "world/foot_step_manager.h"
#include "world/jumpscare.h"
#include "world/jumpscare_effects.h"

#include <gtest/gtest.h>

using namespace engine;
using Brackwell::Camera::Shaker::CameraShaker;
using engine::testing::SceneFixture;

namespace {

// Creates an object directly under the parent. The order of calls sets the order of children,
// which the fixed path to the breathing source depends on.
GameObject* Child(const char* name, GameObject* parent) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetParent(&parent->transform(), false);
    return go;
}

// The player as the registry sees it: the registry on a child, the ambience source, the camera
// with its shaker, and the breathing at the player's second child's second child.
struct Player {
    // The fixture is built before the constructor body runs, so the objects created there have a
    // scene to go into. Each Player therefore brings a scene of its own.
    SceneFixture f;
    GameObject* root = nullptr;
    BoxCollider* body = nullptr;
    ScriptManager* registry = nullptr;
    AudioSource* ambience = nullptr;
    AudioSource* breath = nullptr;
    CameraShaker* shaker = nullptr;
    JumpscareEffects* effects = nullptr;

    Player() {
        root = GameObject::Create("Player");
        root->SetTag("Player");
        body = root->AddComponent<BoxCollider>();
        root->AddComponent<PlayerController>();
        GameObject* reg = Child("Registry", root);
        GameObject* bodyModel = Child("Body", root);
        // Takes the first place under Body, so that Breath becomes the second child.
        Child("Model", bodyModel);
        GameObject* lungs = Child("Breath", bodyModel);
        breath = lungs->AddComponent<AudioSource>();
        breath->playOnAwake = false;
        breath->volume = 0.7f;
        breath->clip = AudioClip::Create("heavy_breath", 4);
        breath->loop = true;
        ambience = Child("Ambience", reg)->AddComponent<AudioSource>();
        ambience->playOnAwake = false;
        ambience->loop = true;
        registry = reg->AddComponent<ScriptManager>();
        // Filled in before any zone exists, because a zone copies this handle in its Awake.
        registry->AmbienceSource = ambience;
        GameObject* cam = Child("MainCamera", reg);
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>();
        shaker = cam->AddComponent<CameraShaker>();
        effects = reg->AddComponent<JumpscareEffects>();
    }
    // The fields can be set after AddComponent because the zone's Awake reads none of them.
    AmbienceZone* Zone(const char* name, const char* clip, float target = 1, float speed = 1) {
        auto* zone = GameObject::Create(name)->AddComponent<AmbienceZone>();
        zone->Ambience = AudioClip::Create(clip, 20);
        zone->TargetVolume = target;
        zone->FadeSpeed = speed;
        return zone;
    }
};

} // namespace

TEST(AmbienceZones, EnteringAZoneFadesTheOldAmbienceOutAndItsOwnIn) {
    Player p;
    AmbienceZone* hall = p.Zone("Hall", "hall_wind", 0.8f, 2);
    AmbienceZone* cellar = p.Zone("Cellar", "cellar_drip", 0.6f, 2);
    p.f.Frames(1);
    p.ambience->clip = AudioClip::Create("outside_rain", 20);
    p.ambience->volume = 1;
    p.ambience->Play();

    // The trigger is called directly, so no physics or movement is needed; the collider only has
    // to belong to an object tagged "Player".
    hall->OnTriggerEnter(*p.body);
    p.f.Seconds(0.3f);
    // Speed 2 lowers the volume by 2 a second: 1 - 0.3 x 2 = 0.4. The tolerance allows for whole
    // frames.
    EXPECT_NEAR(p.ambience->volume, 0.4f, 0.05f) << "the rain fades out first";
    EXPECT_EQ(p.ambience->clip->Name(), "outside_rain");
    // The cellar takes the source over mid-fade: the hall stops changing it.
    cellar->OnTriggerEnter(*p.body);
    // With its mark cleared, the hall's Update returns early and only the cellar drives the
    // source.
    EXPECT_FALSE(hall->triggerEnter);
    // From 0.4 the fade-out needs about 0.2 s more, so after 0.3 s the clip has been swapped.
    p.f.Seconds(0.3f);
    EXPECT_EQ(p.ambience->clip->Name(), "cellar_drip");
    // Rising to 0.6 at 2 a second takes about 0.3 s, which leaves ample time for the final step
    // that sets the exact level.
    p.f.Seconds(1.0f);
    EXPECT_FLOAT_EQ(p.ambience->volume, 0.6f) << "faded in to the cellar's level and held there";
    EXPECT_TRUE(p.ambience->IsPlaying());
    EXPECT_TRUE(cellar->fadedIn);

    // Walking into the cellar again while its sound plays changes nothing.
    cellar->triggerEnter = false;
    // With the mark cleared by hand, it is the clip comparison that turns this entry away, not the
    // triggerEnter check.
    cellar->OnTriggerEnter(*p.body);
    EXPECT_FALSE(cellar->triggerEnter);
}

TEST(AmbienceZones, TheSaveBringsBackTheLastZonesAmbienceAtFullLevel) {
    // Declared outside the block below, since these two values are all that passes from the first
    // scene to the second.
    Json hallBlock, cellarBlock;
    {
        Player p;
        AmbienceZone* hall = p.Zone("Hall", "hall_wind", 0.8f);
        AmbienceZone* cellar = p.Zone("Cellar", "cellar_drip", 0.6f);
        p.f.Frames(1);
        hall->OnTriggerEnter(*p.body);
        // Entered with no frame in between: the saved mark does not depend on how far a fade has
        // got.
        cellar->OnTriggerEnter(*p.body);
        hallBlock = *hall->OnSave();
        cellarBlock = *cellar->OnSave();
    }
    EXPECT_EQ(cellarBlock, Json::parse(R"({"ZoneTriggered":true})"));
    EXPECT_EQ(hallBlock, Json::parse(R"({"ZoneTriggered":false})"));

    Player restored;
    AmbienceZone* hall = restored.Zone("Hall", "hall_wind", 0.8f);
    AmbienceZone* cellar = restored.Zone("Cellar", "cellar_drip", 0.6f);
    // Gives the zones a frame to start up, so that they hold the ambience source when OnLoad
    // writes to it.
    restored.f.Frames(1);
    hall->OnLoad(hallBlock);
    cellar->OnLoad(cellarBlock);
    // A string where a boolean belongs is logged and changes nothing, so the cellar's ambience
    // loaded just before has to survive it.
    hall->OnLoad(Json::parse(R"({"ZoneTriggered":"yes"})"));
    EXPECT_TRUE(
        restored.f.log.Contains("AmbienceZone 'Hall': the saved \"ZoneTriggered\" is not true or false"));
    ASSERT_NE(restored.ambience->clip.Get(), nullptr);
    EXPECT_EQ(restored.ambience->clip->Name(), "cellar_drip");
    EXPECT_FLOAT_EQ(restored.ambience->volume, 0.6f) << "no fade";
    EXPECT_TRUE(restored.ambience->IsPlaying());
    // Lets Update run for a while: with all the flags set, neither fade may move the level.
    restored.f.Seconds(0.5f);
    EXPECT_FLOAT_EQ(restored.ambience->volume, 0.6f);
}

TEST(Jumpscares, AScareShakesTheCameraOnceAndTheBreathingFadesAfterItsTime) {
    Player p;
    GameObject* ghost = GameObject::Create("Ghost");
    // Starts hidden, so finding it active later shows that the scare switched it on.
    ghost->SetActive(false);
    auto* animation = ghost->AddComponent<Animation>();
    // With automatic play off, a running clip can only come from the scare.
    animation->playAutomatically = false;
    animation->clip = AnimationClip::Create("GhostLunge", 1);
    auto* volume = GameObject::Create("ScareVolume")->AddComponent<Jumpscare>();
    volume->AnimationObject = animation;
    volume->AnimationSound = AudioClip::Create("scream", 1);
    volume->ScareLevelSec = 3;
    volume->hideObj = true;
    auto* post = GameObject::Create("Post")->AddComponent<PostProcessVolume>();
    // Starts well below the scare value of 0.6, so a rise above 0.5 is clearly visible.
    post->Profile()->AddSettings(PostEffect::Vignette).intensity.value = 0.1f;
    p.effects->postProcessing = post;
    p.effects->scareVignette = 0.6f;
    p.effects->scareLerp = 2;
    p.f.Frames(1);
    EXPECT_FLOAT_EQ(p.effects->defaultVolume, 0.7f) << "found at the player's fixed place";

    volume->OnTriggerEnter(*p.body);
    volume->OnTriggerEnter(*p.body); // once per scene life
    EXPECT_TRUE(ghost->ActiveSelf());
    EXPECT_TRUE(animation->IsPlaying("GhostLunge"));
    // One start although the trigger was called twice, so the second call added no sound; the
    // shake count below checks the same for the camera.
    EXPECT_EQ(AudioLog::Current().Count(AudioEvent::Start, "scream"), 1);
    ASSERT_EQ(p.shaker->ShakeInstances().size(), 1u);
    // This reference is used only before time moves on, while the shaker still holds the instance.
    const auto& shake = *p.shaker->ShakeInstances()[0];
    EXPECT_FLOAT_EQ(shake.Magnitude, 3);
    EXPECT_EQ(shake.PositionInfluence, Vector3(0.15f, 0.15f, 0));
    EXPECT_TRUE(p.breath->IsPlaying());
    // The checks at about 1.9 s and 2.1 s bracket the moment of hiding.
    p.f.Seconds(1.9f);
    EXPECT_TRUE(ghost->ActiveSelf());
    p.f.Seconds(0.2f);
    EXPECT_FALSE(ghost->ActiveSelf()) << "hidden 2 s later";
    EXPECT_FLOAT_EQ(p.breath->volume, 0.7f) << "still breathing hard";
    float vignette = post->Profile()->GetSettings(PostEffect::Vignette)->intensity.value;
    EXPECT_GT(vignette, 0.5f) << "the vignette rose toward the scare value";
    EXPECT_LE(vignette, 0.6f);
    // About 3.6 s have now passed since the scare, more than the 3 set in ScareLevelSec, so the
    // breathing must have dropped from 0.7.
    p.f.Seconds(1.5f);
    EXPECT_LT(p.breath->volume, 0.6f) << "then it fades";
    // Long enough for the fade to run out, after which the source must have stopped and not merely
    // gone quiet.
    p.f.Seconds(8);
    EXPECT_FALSE(p.breath->IsPlaying());
    EXPECT_FALSE(p.effects->isFeelingBetter);
}

TEST(FootprintTrail, TheLitFootprintMovesOnEveryDelayAndStartsOverWhenEnabled) {
    SceneFixture f;
    auto* manager = GameObject::Create("Footprints")->AddComponent<FootStepManager>();
    Texture lit_, dark;
    manager->enableFootStepTexture = Handle<Texture>(&lit_);
    manager->disableFootStepTexture = Handle<Texture>(&dark);
    // All three prints start from one material, yet only one may be lit at a time, so each has to
    // end up with a texture of its own.
    Material* shared = Material::New("Decal");
    GameObject* trail = GameObject::Create("Trail");
    // Kept inactive while the prints are added, so that the component is first enabled with a full
    // list.
    trail->SetActive(false);
    auto* steps = trail->AddComponent<FootStep>();
    for (int i = 0; i < 3; ++i) {
        auto* print = GameObject::Create("Print" + std::to_string(i))->AddComponent<MeshRenderer>();
        print->SetSharedMaterial(shared);
        steps->renderers.emplace_back(print);
    }
    // Writes one letter per print in list order, L for the lit texture and a dot for anything
    // else; ".L." means only the second is lit.
    auto lit = [&] {
        std::string out;
        for (auto& r : steps->renderers)
            out += r->GetMaterial()->MainTexture() == manager->enableFootStepTexture.Get() ? "L" : ".";
        return out;
    };
    trail->SetActive(true);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        // Sampled before the wait, so the first entry is the state right after enabling and the
        // fourth shows the step from the last print back to the first.
        seen.push_back(lit());
        f.Seconds(3);
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"L..", ".L.", "..L", "L.."}));
    // Moves the light on to a later print, so that a return to index 0 can only come from enabling
    // the trail again.
    f.Seconds(3);
    trail->SetActive(false);
    trail->SetActive(true);
    EXPECT_EQ(steps->footStepIndex, 0);
    EXPECT_EQ(lit().front(), 'L');

    // Its object is active from the start and its list is empty, which has to end in a log entry
    // and not in an access to a missing print.
    auto* empty = GameObject::Create("NoPrints")->AddComponent<FootStep>();
    f.Seconds(4);
    EXPECT_TRUE(f.log.Contains("FootStep 'NoPrints' has no footprints to light"));
    (void)empty;
}
