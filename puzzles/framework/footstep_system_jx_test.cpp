// The kit character's footsteps on tagged ground, and the three small helpers beside it: the
// ambience holder, the one-shot player and the camera follower.
#include "puzzles/framework/footstep_system_jx.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/physics/rigidbody.h"
#include "engine/testing/scene_fixture.h"
#include "puzzles/framework/ambiance_jx.h"
#include "puzzles/framework/qv_cam_follow_jx.h"
#include "puzzles/framework/qv_play_a_sound_jx.h"

#include <gtest/gtest.h>

using namespace engine;
using Json = engine::Json;

namespace {
// A body sliding over a floor tagged `floorTag` at `speed`, with a footstep set for "Wood".
struct Steps {
    engine::testing::SceneFixture f{"data/demo"};
    GameObject* walker = nullptr;
    // Builds the scene first and then wires the handles and samples in code. The floor is 1 thick
    // and centred at -0.5, so its top lies at height 0, half a unit below the walker.
    Steps(const std::string& floorTag, float speed, int samples = 2) {
        Json objects = Json::array();
        objects.push_back(
            {{"name", "Floor"},
             {"tag", floorTag},
             {"position", {0, -0.5, 0}},
             {"components", {{{"type", "BoxCollider"}, {"fields", {{"size", {100, 1, 100}}}}}}}});
        // One band: faster than 0.4, with 0.3 seconds counted between steps.
        Json band = {{"listCharacterMangnitude", 0.4}, {"listTimeBetweenTwoStep", 0.3}};
        // Mask 1 has bit 0 alone, so the ground ray looks at layer 0 and the floor has to be
        // there.
        Json stepsData = {{"myLayerMask", 1},
                          {"listFootstepSystem", Json::array({{{"MaterialTag", "Wood"}}})},
                          {"listCompareMangnitude", Json::array({band})}};
        objects.push_back(
            {{"name", "Walker"},
             {"layer", "Player"},
             {"position", {0, 0.5, 0}},
             {"components",
              {{{"type", "Rigidbody"}, {"fields", {{"useGravity", false}, {"isKinematic", true}}}},
               {{"type", "AudioSource"}, {"fields", {{"playOnAwake", false}}}},
               {{"type", "footstepSystem_Jx"}, {"fields", stepsData}}}}});
        f.rt->LoadSceneFromJson({{"objects", objects}}, "Steps", "footstep test");
        walker = f.rt->Find("Walker");
        auto* steps = Footsteps();
        steps->rb = walker->GetComponent<Rigidbody>();
        steps->_audio = walker->GetComponent<AudioSource>();
        // Without this the first speed would be measured from the origin: 0.5 units in one step,
        // times 50, reads as 25.
        steps->lastPos = walker->transform().Position();
        // With samples at 0 the set keeps its tag but stays empty, which is the silent case. The
        // clip names begin with "step", the prefix that Played counts by.
        for (int i = 0; i < samples; ++i)
            steps->listFootstepSystem[0].footstepSamples.emplace_back(
                AudioClip::Create("step" + std::to_string(i), 0.1f));
        // The parameter hides the member of the same name, hence the explicit this.
        this->speed = speed;
    }
    float speed;
    footstepSystem_Jx* Footsteps() { return walker->GetComponent<footstepSystem_Jx>(); }
    // Counts starts in the audio log, not sounds still playing, so steps that have already ended
    // are included.
    int Played() {
        int n = 0;
        for (const AudioLogEntry& e : AudioLog::Current().Entries())
            if (e.event == AudioEvent::Start && e.clip.rfind("step", 0) == 0) ++n;
        return n;
    }
    // Moves the body and runs one frame by turns, so every frame sees a fresh displacement. At
    // speed 1 and a step of 0.02 that is 0.02 units, which the component multiplies by 50 to get 1
    // again.
    void Walk(float seconds) {
        for (float t = 0; t < seconds; t += f.step) {
            Rigidbody* rb = walker->GetComponent<Rigidbody>();
            rb->MovePosition(rb->position() + Vector3(0, 0, speed * f.step));
            f.Frames(1);
        }
    }
};
} // namespace

TEST(KitFootsteps, StepsSoundByGroundTagAndSpeedBand) {
    struct Case {
        const char* what;
        std::string tag;
        float speed;
        int samples;
        bool sounds;
    } cases[] = {
        {"walking on wood", "Wood", 1, 2, true},          {"standing on wood", "Wood", 0, 2, false},
        {"slower than the band", "Wood", 0.3f, 2, false}, {"a ground no set is for", "Tile", 1, 2, false},
        {"a set without samples", "Wood", 1, 0, false},
    };
    // Each case has its own scene and walker, so no timer or sample index carries over.
    for (const Case& c : cases) {
        Steps s(c.tag, c.speed, c.samples);
        // The log is reached through a shared accessor, so it is emptied before the walk to count
        // this case alone.
        AudioLog::Current().Clear();
        // Two seconds leave room for several 0.3 second intervals, so a case that should sound has
        // time to do so.
        s.Walk(2);
        EXPECT_EQ(s.Played() > 0, c.sounds) << c.what;
        // Checked for the silent cases too, because playFootstep updates the speed after the tag
        // test whether or not that test passed.
        EXPECT_NEAR(glm::length(s.Footsteps()->bodyVelocity), c.speed, 0.05f)
            << c.what << ": the speed is measured whatever the ground";
    }
}

TEST(KitFootsteps, EachStepTakesTheNextSampleWithASlightlyRandomPitch) {
    Steps s("Wood", 1);
    auto* steps = s.Footsteps();
    std::vector<int> samples;
    for (int i = 0; i < 3; ++i)
        samples.push_back(steps->ChooseSound());
    // The index starts at 0 and advances before it is returned, so sample 1 comes first and the
    // third call wraps round to it again.
    EXPECT_EQ(samples, (std::vector<int>{1, 0, 1}));
    steps->playSound(0);
    auto* source = s.walker->GetComponent<AudioSource>();
    EXPECT_TRUE(source->IsPlaying());
    // The random pitch can land on either limit, so the bounds include both ends and allow for
    // float rounding.
    EXPECT_GE(source->pitch, 0.95f - 1e-6f);
    EXPECT_LE(source->pitch, 1.05f + 1e-6f);
    // The start offset is at most 8 steps of a millisecond.
    EXPECT_LE(source->Time(), 0.008f + 1e-6f);
    steps->playSound(7); // no such sample
    // Emptying the set in use reaches the guard that stands before the remainder by its size.
    steps->listFootstepSystem[0].footstepSamples.clear();
    EXPECT_EQ(steps->ChooseSound(), -1);
}

TEST(KitHelpers, OneAmbienceHolderLivesAcrossScenesAndALaterCopyRemovesItself) {
    engine::testing::SceneFixture f{"data/demo"};
    Json holder = {{"objects", {{{"name", "Ambience"}, {"components", {{{"type", "Ambiance_Jx"}}}}}}}};
    f.rt->LoadSceneFromJson(holder, "One", "ambience test");
    f.Frames(1);
    Ambiance_Jx* first = Ambiance_Jx::instance.Get();
    ASSERT_NE(first, nullptr);
    // The second scene brings a holder of its own, which makes two candidates for the one
    // instance.
    f.rt->LoadSceneFromJson(holder, "Two", "ambience test");
    // Gives the later copy frames in which to start and remove itself before the holders are
    // counted.
    f.Frames(2);
    EXPECT_EQ(Ambiance_Jx::instance.Get(), first) << "the first survives the scene change";
    int holders = 0;
    for (Ambiance_Jx* a : f.rt->FindObjectsOfType<Ambiance_Jx>())
        holders += a != nullptr;
    // The instance check alone would still pass with a spare copy left in the scene, so the
    // holders are counted as well.
    EXPECT_EQ(holders, 1);
}

TEST(KitHelpers, TheOneShotPlayerAndTheFollowerActOnTheirObjects) {
    engine::testing::SceneFixture f{"data/demo"};
    AudioClip* click = AudioClip::Create("click", 0.2f);
    // The sound object is given no audio source and the follower no position, so the test sees the
    // source being added and the follower starting from the origin.
    Json scene = {
        {"objects",
         {{{"name", "Sound"}, {"components", {{{"type", "Qv_PlayASound_Jx"}}}}},
          {{"name", "Target"}, {"position", {10, 0, 0}}, {"rotation", {0, 90, 0}}},
          {{"name", "Follower"},
           {"components", {{{"type", "Qv_Cam_Follow_Jx"}, {"fields", {{"target", "@/Target"}}}}}}}}}};
    f.rt->LoadSceneFromJson(scene, "Helpers", "helpers test");
    f.Frames(1);
    auto* sound = f.rt->Find("Sound")->GetComponent<Qv_PlayASound_Jx>();
    ASSERT_NE(sound->aSource.Get(), nullptr) << "it gives itself a source";
    // Clears the log so that the count of exactly one belongs to the call below.
    AudioLog::Current().Clear();
    sound->Qv_playASoundOneShot(click);
    EXPECT_EQ(AudioLog::Current().Count(AudioEvent::Start, "click"), 1);

    Transform& follower = f.rt->Find("Follower")->transform();
    // After the first frame: 0.02 × 15 = 0.3 of the way.
    EXPECT_NEAR(follower.Position().x, 3, 1e-3f);
    // The second frame covers 0.3 of the 7 units that remain, 2.1 more, which makes 5.1.
    f.Frames(1);
    EXPECT_NEAR(follower.Position().x, 3 + 7 * 0.3f, 1e-3f);
    // Each frame leaves 0.7 of the distance, so after 60 more the remaining 4.9 units have shrunk
    // far below the tolerance.
    f.Frames(60);
    EXPECT_NEAR(follower.Position().x, 10, 1e-3f);
    // The rotation is followed as well and has to settle on the target's 90 degrees.
    EXPECT_NEAR(follower.EulerAngles().y, 90, 1e-2f);
}
