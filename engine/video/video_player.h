#pragma once
// A video player. Preparing takes a frame, as opening a file does on a device; playing an
// unprepared video prepares it first. Time advances with game time at the playback speed;
// at the end a looping video starts over, and either way the loop-point event is raised and a
// video that does not loop stops. Pictures notionally go to the target render texture; the
// sound goes to the target audio source, whose log shows it start and stop with the video.

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/render/render_texture.h"
#include "engine/video/video_clip.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

enum class VideoSource { VideoClip, Url };
enum class VideoRenderMode { RenderTexture, CameraFarPlane, CameraNearPlane, MaterialOverride, APIOnly };
enum class VideoAudioOutputMode { None, AudioSource, Direct, APIOnly };

class VideoPlayer : public Behaviour {
public:
    VideoSource source = VideoSource::VideoClip;
    Handle<engine::VideoClip> clip;
    // A video by address: the name or path of a video clip asset in the data folder.
    std::string url;
    bool playOnAwake = true;
    bool isLooping = false;
    float playbackSpeed = 1;
    VideoRenderMode renderMode = VideoRenderMode::RenderTexture;
    Handle<RenderTexture> targetTexture;
    VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;
    int controlledAudioTrackCount = 1;
    std::vector<Handle<AudioSource>> targetAudioSources; // by track

    Event<VideoPlayer*> prepareCompleted;
    Event<VideoPlayer*> started;
    Event<VideoPlayer*> loopPointReached;
    Event<VideoPlayer*, std::string> errorReceived;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Prepare();
    void Play();
    void Pause();
    void Stop();
    bool IsPrepared() const { return prepared; }
    bool IsPlaying() const { return playing && !paused; }
    bool IsPaused() const { return paused; }

    double Time() const { return time; }
    void SetTime(double seconds);
    std::int64_t Frame() const;
    void SetFrame(std::int64_t frame);
    std::uint64_t FrameCount() const;
    double Length() const;
    double FrameRate() const;

    void SetTargetAudioSource(int track, AudioSource* s);
    AudioSource* GetTargetAudioSource(int track) const;
    void EnableAudioTrack(int track, bool on);
    bool IsAudioTrackEnabled(int track) const;

    // The video system's step.
    void Advance(float deltaTime);

private:
    const engine::VideoClip* Resolve();
    void FinishPrepare();
    void BeginPlayback();
    void SoundEvent(AudioEvent event);

    const engine::VideoClip* current = nullptr; // valid while `currentHandle` is
    Handle<engine::VideoClip> currentHandle;
    bool preparing = false;
    bool prepared = false;
    bool playing = false;
    bool paused = false;
    bool playWhenPrepared = false;
    long long prepareFrame = 0;
    double time = 0;
    std::vector<bool> trackEnabled = std::vector<bool>(1, true);
};

} // namespace engine
