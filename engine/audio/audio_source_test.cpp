/*
 * Runs sources in a real Runtime with fixed 0.02 s frames and checks their state and the AudioLog
 * after a counted number of them. Frame counts are chosen to land just before and exactly on a
 * clip's end, so a change in rounding or in the order of steps shows up as a sound one frame too
 * long or too short. The fixture resets the listener's process-wide settings around each test.
 */
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct AudioFixture : ::testing::Test {
    // The listener's settings are static and outlive a Runtime, so a value left by an earlier test
    // would leak into this one.
    AudioFixture() {
        Log::SetConsoleEnabled(false);
        AudioListener::pause = false;
        AudioListener::volume = 1;
    }
    ~AudioFixture() override {
        AudioListener::pause = false;
        Log::SetConsoleEnabled(true);
    }
    // Declared before the runtime, so it is constructed first and destroyed after it.
    LogCapture log;
    Runtime rt{RuntimeOptions{}};
    void Frames(int n) { rt.StepFrames(n, 0.02f); }
    AudioSource* MakeSource(const char* name = "Speaker") {
        // Added without a clip, so `playOnAwake` has nothing to start and the log stays empty
        // until the test plays something.
        auto* s = GameObject::Create(name)->AddComponent<AudioSource>();
        return s;
    }
};
} // namespace

TEST_F(AudioFixture, OneShotStopsPlayingAfterItsClip) {
    AudioClip* click = AudioClip::Create("click", 0.5f);
    AudioSource* s = MakeSource();
    s->PlayOneShot(click, 0.3f);
    EXPECT_TRUE(s->IsPlaying());
    Frames(24); // 0.48 s
    EXPECT_TRUE(s->IsPlaying());
    Frames(1); // 0.5 s
    EXPECT_FALSE(s->IsPlaying());

    auto entries = AudioLog::Current().Entries();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].event, AudioEvent::Start);
    EXPECT_EQ(entries[0].clip, "click");
    EXPECT_EQ(entries[0].source, "Speaker");
    EXPECT_FLOAT_EQ(entries[0].volume, 0.3f);
    EXPECT_TRUE(entries[0].oneShot);
    EXPECT_EQ(entries[1].event, AudioEvent::Stop);
    // Log times advance by whole frames; the tolerance is one 0.02 s frame plus rounding.
    EXPECT_NEAR(entries[1].time - entries[0].time, 0.5, 0.021);
}

TEST_F(AudioFixture, ClipStopsAtItsEndUnlessItLoopsAndKeepsGoingAtTimeScaleZero) {
    AudioClip* hum = AudioClip::Create("hum", 1);
    AudioSource* once = MakeSource("Once");
    AudioSource* looping = MakeSource("Loop");
    for (AudioSource* s : {once, looping})
        s->clip = Handle<AudioClip>(hum);
    looping->loop = true;
    once->Play();
    looping->Play();
    rt.timeScale = 0; // the game is paused; sounds are not
    Frames(49);
    EXPECT_TRUE(once->IsPlaying());
    EXPECT_NEAR(once->Time(), 0.98f, 1e-4f);
    Frames(1);
    EXPECT_FALSE(once->IsPlaying());
    // Ending rewinds the clip, so the time is 0 and not 1.
    EXPECT_EQ(once->Time(), 0);
    Frames(10);
    EXPECT_TRUE(looping->IsPlaying());
    // 60 frames are 1.2 s, one full lap of the 1 s clip and 0.2 s of the next.
    EXPECT_NEAR(looping->Time(), 0.2f, 1e-3f);
}

TEST_F(AudioFixture, PauseHoldsTheClipAndListenerPauseHoldsEverything) {
    AudioClip* tape = AudioClip::Create("tape", 2);
    AudioSource* s = MakeSource();
    s->clip = Handle<AudioClip>(tape);
    s->Play();
    Frames(10);
    s->Pause();
    EXPECT_FALSE(s->IsPlaying());
    // 2 s, the tape's whole length: it would have ended if the pause didn't hold it.
    Frames(100);
    s->UnPause();
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.2f, 1e-3f);

    AudioListener::pause = true;
    Frames(200);
    // The listener's pause stops the stepping but leaves the source's own state alone, so it still
    // counts as playing.
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_NEAR(s->Time(), 0.2f, 1e-3f);
    AudioListener::pause = false;
    // 1.8 s on top of the 0.2 s already played reaches the end at 2 s.
    Frames(90);
    EXPECT_FALSE(s->IsPlaying());
}

TEST_F(AudioFixture, PlaysWhenShownAgainAndStopsWhenHidden) {
    AudioClip* laugh = AudioClip::Create("laugh", 3);
    auto* go = GameObject::Create("Laugh");
    go->SetActive(false);
    auto* s = go->AddComponent<AudioSource>();
    // Set while the object is inactive, so the clip is there when SetActive(true) enables the
    // source.
    s->clip = Handle<AudioClip>(laugh);
    EXPECT_FALSE(s->IsPlaying());
    go->SetActive(true);
    EXPECT_TRUE(s->IsPlaying());
    Frames(20);
    go->Restart();
    EXPECT_TRUE(s->IsPlaying());
    EXPECT_EQ(s->Time(), 0);
    // One start from SetActive(true), one from Restart.
    EXPECT_EQ(AudioLog::Current().Count(AudioEvent::Start, "laugh"), 2);
    go->SetActive(false);
    EXPECT_FALSE(s->IsPlaying());
    s->Play(); // on an inactive object: refused
    EXPECT_FALSE(s->IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "inactive"));
}

TEST_F(AudioFixture, ClipAtPointLivesAsLongAsItsClip) {
    AudioClip* crack = AudioClip::Create("crack", 0.3f);
    AudioSource* s = AudioSource::PlayClipAtPoint(crack, {1, 2, 3}, 0.75f);
    ASSERT_NE(s, nullptr);
    // The handle turns null when the object is destroyed, where a plain pointer would dangle.
    Handle<GameObject> go(&s->gameObject());
    EXPECT_EQ(go->transform().Position(), Vector3(1, 2, 3));
    EXPECT_EQ(s->spatialBlend, 1);
    Frames(14);
    EXPECT_TRUE(go);
    // Frame 15 brings the time to 0.3 s: the one clip ends, and the object goes with it.
    Frames(1);
    EXPECT_FALSE(go);
    EXPECT_EQ(AudioSource::PlayClipAtPoint(nullptr, {0, 0, 0}), nullptr);
}

TEST_F(AudioFixture, LogSubscribersSeeEveryEntry) {
    AudioClip* step = AudioClip::Create("step", 0.1f);
    std::vector<std::string> seen;
    int id = AudioLog::Current().Subscribe(
        [&](const AudioLogEntry& e) { seen.push_back((e.event == AudioEvent::Start ? "+" : "-") + e.clip); });
    AudioSource* s = MakeSource();
    s->clip = Handle<AudioClip>(step);
    s->Play();
    s->Play(); // a restart ends the first play
    // 0.1 s, enough for the second play to end by itself and add the last "-step".
    Frames(5);
    AudioLog::Current().Unsubscribe(id);
    // Comes after Unsubscribe, so its start must not show up in `seen`.
    s->Play();
    EXPECT_EQ(seen, (std::vector<std::string>{"+step", "-step", "+step", "-step"}));
}
