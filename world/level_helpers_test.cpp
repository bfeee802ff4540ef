// The level designers' helpers, wired in a scene file as a level would wire them: animation
// events relayed by name and by number, sounds asked for by animation events, one-shot clips
// that clean up after themselves, the use key's sounds, timed and enable-driven steps, the
// listener's volume and a sprite sheet.
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_log.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/box_collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/testing/scene_fixture.h"
#include "framework/constants.h"
#include "world/animated_tiled_texture.h"
#include "world/animation_play_event.h"
#include "world/interact_audio.h"
#include "world/remove_parent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using engine::testing::SceneFixture;

// What the scene's event lists called, in order.
class Recorder : public Behaviour {
public:
    // Kept in the order of the calls, so that a test can compare the sequence as well as the
    // contents.
    std::vector<std::string> notes;
    void Note(const std::string& text) { notes.push_back(text); }
};

// The scene's event lists call Note by this name; without the entry their calls would not reach
// the recorder.
VREX_REFLECT(Recorder) {
    t.Base<Behaviour>();
    t.Method("Note", &Recorder::Note);
}

namespace {

struct Helpers {
    SceneFixture f{"world/testdata/level"};
    Recorder* log = nullptr;
    // The time scale is set before the scene loads, so a test can act as if an earlier scene had
    // been left paused. The recorder comes from the scene file, so it can be looked up only after
    // loading.
    explicit Helpers(float timeScaleBefore = 1) {
        Time::SetTimeScale(timeScaleBefore);
        EXPECT_NE(f.rt->LoadSceneNow("Helpers"), nullptr);
        f.Frames(1);
        log = f.rt->FindObjectOfType<Recorder>();
    }
    GameObject* Find(const char* name, bool inactive = false) { return f.rt->Find(name, inactive); }
    // Counts every start of the clip so far, not just those since the last check.
    int Started(const char* clip) const { return AudioLog::Current().Count(AudioEvent::Start, clip); }
};

} // namespace

TEST(LevelHelpers, AnimationEventsReachTheirListsByNameAndByNumber) {
    Helpers s;
    auto* swing = s.Find("Swing")->GetComponent<Animation>();
    swing->Play("Swing");
    // Long enough for the whole clip, up to its "end" event.
    s.f.Seconds(1.1f);
    EXPECT_EQ(s.log->notes, (std::vector<std::string>{"open 1", "open 2", "start", "custom 1", "end"}))
        << "both entries named Open, in list order; the empty one and Close are skipped";
    EXPECT_TRUE(s.f.log.Contains("AnimationEvents on 'Swing': there is no custom event 7 (it has 2)"));
    s.log->notes.clear();
    // The same entries can be reached without a clip, by sending the name directly. An unknown
    // name leaves only a log line and no note.
    s.Find("Swing")->SendMessage("SendEvent", Value(std::string("Close")));
    s.Find("Swing")->SendMessage("SendEvent", Value(std::string("Nothing")));
    EXPECT_EQ(s.log->notes, (std::vector<std::string>{"close"}));
    EXPECT_TRUE(s.f.log.Contains("AnimationEvent on 'Swing': no entry is named \"Nothing\""));
}

TEST(LevelHelpers, SoundEventsPlayOnceOrEveryTimeOnTheirSource) {
    Helpers s;
    auto* swing = s.Find("Swing")->GetComponent<Animation>();
    // Three laps tell the two kinds apart: one start for the sound marked Once, three for the
    // Default one.
    for (int lap = 0; lap < 3; ++lap) {
        swing->Play("Swing");
        s.f.Seconds(1.1f);
    }
    EXPECT_EQ(s.Started("creak"), 1) << "a Once sound only the first time";
    EXPECT_EQ(s.Started("thud"), 3) << "a Default sound every time";
    auto* source = s.Find("Swing")->GetComponent<AudioSource>();
    EXPECT_EQ(source->clip->Name(), "thud") << "played on the object's own source";
    EXPECT_FLOAT_EQ(source->volume, 0.4f);
}

TEST(LevelHelpers, AOneShotClipPlaysOnceThenSendsItsMessageOrRemovesItsObject) {
    Helpers s;
    GameObject* pool = s.Find("Pool");
    GameObject* drain = s.Find("Drain");
    auto* play = drain->GetComponent<AnimationPlayEvent>();
    play->PlayAnimation();
    auto* state = drain->GetComponent<Animation>()->State("Drain");
    EXPECT_EQ(state->wrapMode, WrapMode::Once);
    s.f.Seconds(0.3f);
    // Called 0.3 s into the clip: a restart would put its time back near zero, below the 0.25
    // checked next.
    play->PlayAnimation(); // a second call changes nothing
    EXPECT_GT(state->time, 0.25f) << "not restarted";
    EXPECT_TRUE(pool->ActiveSelf());
    s.f.Seconds(0.4f);
    // The pool is only switched off, not destroyed, so its pointer can still be used for the
    // collider check.
    EXPECT_FALSE(pool->ActiveSelf()) << "the water answers \"DestroyEvent\" by going";
    EXPECT_FALSE(pool->GetComponent<BoxCollider>()->Enabled());
    EXPECT_NE(s.Find("Drain"), nullptr) << "the player's own object stays";

    // Clamped forever, a clip never stops playing: its object waits for good.
    s.Find("Crumble")->GetComponent<AnimationPlayEvent>()->PlayAnimation();
    s.f.Seconds(1.0f);
    EXPECT_NE(s.Find("Crumble"), nullptr);
    // Stopping by hand stands in for the end that a clamped clip does not reach. The object is
    // looked up by name again afterwards, since a pointer to it would no longer be valid.
    s.Find("Crumble")->GetComponent<Animation>()->Stop();
    s.f.Frames(2);
    EXPECT_EQ(s.Find("Crumble"), nullptr) << "once it ends, the object removes itself";
}

// The click sounds on every use, the song only when it is switched on: three uses give three
// clicks but two starts, from the first and the third.
TEST(LevelHelpers, TheUseKeySwitchesASoundOnAndOffWithItsClick) {
    Helpers s;
    GameObject* radio = s.Find("Radio");
    auto* source = radio->GetComponent<AudioSource>();
    std::vector<bool> playing;
    for (int use = 0; use < 3; ++use) {
        radio->SendMessage("UseObject");
        s.f.Frames(1);
        playing.push_back(source->IsPlaying());
    }
    EXPECT_EQ(playing, (std::vector<bool>{true, false, true}));
    EXPECT_EQ(s.Started("switch_click"), 3);
    EXPECT_EQ(s.Started("radio_song"), 2);

    GameObject* tap = s.Find("Tap");
    tap->SendMessage("UseObject");
    // Both uses fall in the same frame, so the second finds the sound just started.
    tap->SendMessage("UseObject"); // already playing: not restarted
    EXPECT_EQ(s.Started("creak"), 1);
}

TEST(LevelHelpers, TheListenerFollowsTheStoredVolumeAndTheSceneRunsAtNormalSpeed) {
    // A time scale of 0 is the paused state; the load has to bring it back to 1.
    Helpers s(0);
    EXPECT_EQ(Time::TimeScale(), 1.0f) << "a scene left paused before starts at normal speed";
    Constants::SetVolume(0.3f);
    s.f.Frames(1);
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.3f);
    // The second volume shows that the listener keeps following the setting and does not just read
    // it once at the start.
    Constants::SetVolume(0.8f);
    s.f.Frames(1);
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.8f);
}

TEST(LevelHelpers, EnableDrivenStepsAndTimedRemoval) {
    Helpers s;
    // The smoke must still be there after 1.8 s and be gone after 2.1 s, on either side of its two
    // seconds.
    s.f.Seconds(1.8f);
    EXPECT_NE(s.Find("Smoke"), nullptr);
    s.f.Seconds(0.3f);
    EXPECT_EQ(s.Find("Smoke"), nullptr) << "two seconds after the scene started it";

    // The flash is inactive in the scene, so the search has to include inactive objects.
    GameObject* flash = s.Find("Flash", true);
    // Two rounds show that the timer starts afresh with each switching on. Both checks, at 0.9 s
    // and 1.1 s, surround the one second, and each round adds an "on" and an "off" to the notes.
    for (int time = 0; time < 2; ++time) {
        flash->SetActive(true);
        s.f.Seconds(0.9f);
        EXPECT_TRUE(flash->ActiveSelf());
        s.f.Seconds(0.2f);
        EXPECT_FALSE(flash->ActiveSelf()) << "a second after each switching on";
    }
    EXPECT_EQ(s.log->notes, (std::vector<std::string>{"on", "off", "on", "off"}));

    GameObject* book = s.Find("Shelf/Book");
    s.Find("Shelf")->GetComponent<RemoveParent>()->RemoveTransformParent(&book->transform());
    EXPECT_EQ(book->transform().Parent(), nullptr);
    // The height is the world position, which must survive the loss of the parent; the tolerance
    // allows for rounding.
    EXPECT_NEAR(book->transform().Position().y, 1.5f, 1e-5f) << "it stays where it was";
    EXPECT_TRUE(s.f.log.Contains("Book Parent = null"));
}

TEST(LevelHelpers, ASpriteSheetStepsThroughItsFramesOnTheSharedMaterial) {
    Helpers s;
    GameObject* fire = s.Find("Fire");
    Material* shared = fire->GetComponent<MeshRenderer>()->GetSharedMaterial();
    // A scale of a quarter each way means a sheet of 4 by 4, or 16 frames.
    EXPECT_EQ(shared->MainTextureScale(), Vector2(0.25f, 0.25f));
    // Enabled at load: frame 1 showed first; 16 frames take 1.6 s and the sheet starts over.
    std::vector<int> frames;
    for (int i = 0; i < 17; ++i) {
        Vector2 o = shared->MainTextureOffset();
        // Turns the offset back into a frame number: (0.25, 0.5) is column 1 of row 2, so 1 + 4 *
        // 2 = 9. Adding 0.5 rounds to the nearest, since a product just under 3 would otherwise be
        // cut to 2.
        frames.push_back(static_cast<int>(o.x * 4 + 0.5f) + 4 * static_cast<int>(o.y * 4 + 0.5f));
        s.f.Seconds(0.1f);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 0, 1}));
    EXPECT_EQ(s.Find("FireTwin")->GetComponent<MeshRenderer>()->GetSharedMaterial()->MainTextureOffset(),
              shared->MainTextureOffset())
        << "every object with the material animates together";

    fire->GetComponent<AnimatedTiledTexture>()->SetEnabled(false);
    Vector2 stopped = shared->MainTextureOffset();
    // Five frames' worth of time, enough for a sheet still running to show another offset.
    s.f.Seconds(0.5f);
    EXPECT_EQ(shared->MainTextureOffset(), stopped) << "the sheet stops with its component";
}

TEST(LevelHelpers, ThePigRunsToItsPen) {
    Helpers s;
    GameObject* pig = s.Find("Pig");
    // No frame passes before the checks, so the message itself must set both the animation flag
    // and the destination.
    pig->SendMessage("SetDestination");
    EXPECT_TRUE(pig->GetComponent<Animator>()->GetBool("Run"));
    EXPECT_EQ(pig->GetComponent<NavMeshAgent>()->destination(), Vector3(3, 0, 4));
}
