/*
 * Steps a real runtime in 0.02-second frames and checks what a video player reports after a
 * counted number of them. The fixture registers a one-second clip at 25 frames per second, so
 * fifty steps play it through once. Preparation takes a frame of its own, which is why the tests
 * step the runtime before they expect playback. Results are read from the player, its events, the
 * audio log and the captured log.
 */
#include "engine/audio/audio_log.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/video/video_player.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
struct VideoFixture : ::testing::Test {
    VideoFixture() {
        Log::SetConsoleEnabled(false);
        auto c = std::make_unique<VideoClip>();
        c->length = 1;
        c->frameRate = 25;
        tape = static_cast<VideoClip*>(rt.Assets().AddAsset(std::move(c), "video/tape1"));
        go = GameObject::Create("Television");
        speaker = go->AddComponent<AudioSource>();
        player = go->AddComponent<VideoPlayer>();
        player->playOnAwake = false;
    }
    ~VideoFixture() override { Log::SetConsoleEnabled(true); }
    void Frames(int n) { rt.StepFrames(n, 0.02f); }
    // Declared before the runtime, so it is constructed first and destroyed last: what the runtime
    // logs while starting and stopping falls within its lifetime.
    LogCapture log;
    Runtime rt{RuntimeOptions{}};
    VideoClip* tape = nullptr;
    GameObject* go = nullptr;
    AudioSource* speaker = nullptr;
    VideoPlayer* player = nullptr;
};
} // namespace

TEST_F(VideoFixture, PreparesPlaysAndRaisesItsEndEvent) {
    int prepared = 0, started = 0, ended = 0;
    player->prepareCompleted.AddListener([&](VideoPlayer*) { ++prepared; });
    player->started.AddListener([&](VideoPlayer*) { ++started; });
    player->loopPointReached.AddListener([&](VideoPlayer* p) {
        ++ended;
        EXPECT_FALSE(p->IsPlaying());
    });
    player->clip = Handle<VideoClip>(tape);
    player->SetTargetAudioSource(0, speaker);
    player->Prepare();
    EXPECT_FALSE(player->IsPrepared());
    Frames(1);
    EXPECT_TRUE(player->IsPrepared());
    EXPECT_EQ(prepared, 1);
    EXPECT_EQ(player->FrameCount(), 25u);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(started, 1);
    // 25 steps of 0.02 make 0.5 seconds; 0.5 times 25 is 12.5, and the frame number drops the
    // fraction.
    Frames(25);
    EXPECT_NEAR(player->Time(), 0.5, 1e-6);
    EXPECT_EQ(player->Frame(), 12);
    // 49 steps in all reach 0.98, just short of the end; the next one reaches 1.0.
    Frames(24);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(ended, 0);
    Frames(1);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(ended, 1);
    Frames(10);
    EXPECT_EQ(ended, 1);
    // Its sound went to the television's speaker.
    EXPECT_EQ(AudioLog::Current().Count(AudioEvent::Start, "tape1"), 1);
    EXPECT_EQ(AudioLog::Current().Count(AudioEvent::Stop, "tape1"), 1);
}

TEST_F(VideoFixture, LoopingVideoStartsOverAndSeeksByFrame) {
    int ended = 0;
    player->loopPointReached.AddListener([&](VideoPlayer*) { ++ended; });
    player->clip = Handle<VideoClip>(tape);
    player->isLooping = true;
    player->Play(); // prepares first, then plays
    EXPECT_FALSE(player->IsPlaying());
    Frames(1);
    EXPECT_TRUE(player->IsPlaying());
    // 60 steps are 1.2 seconds: the end is passed once and 0.2 remains. The frame that finished
    // preparing added no time, or this would be 0.22.
    Frames(60);
    EXPECT_EQ(ended, 1);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_NEAR(player->Time(), 0.2, 1e-6);
    // Frame 20 at 25 per second is 0.8 seconds. Frame 1000 would be 40 seconds, so it is held to
    // the clip's length.
    player->SetFrame(20);
    EXPECT_NEAR(player->Time(), 0.8, 1e-9);
    player->SetFrame(1000);
    EXPECT_NEAR(player->Time(), 1.0, 1e-9);
    player->Pause();
    EXPECT_FALSE(player->IsPlaying());
    double held = player->Time();
    Frames(5);
    EXPECT_EQ(player->Time(), held);
}

TEST_F(VideoFixture, AddressNamesAClipAndABadOneIsReported) {
    std::string error;
    player->errorReceived.AddListener([&](VideoPlayer*, std::string e) { error = e; });
    player->source = VideoSource::Url;
    // The scheme, folders and extension differ from the asset's "video/tape1"; what they share is
    // the name tape1.
    player->url = "file:///sdcard/videos/tape1.mp4";
    player->Play();
    Frames(2);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_DOUBLE_EQ(player->Length(), 1.0);
    player->url = "missing.mp4";
    player->Stop();
    player->Play();
    Frames(2);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_NE(error.find("missing.mp4"), std::string::npos);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "can't open the video 'missing.mp4'"));
}
