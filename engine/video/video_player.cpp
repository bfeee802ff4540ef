/*
 * Plays a clip by moving a clock rather than by decoding pictures. Play resolves the source and
 * prepares it; Advance, called with the time step, finishes the preparation on a later frame,
 * starts playback if it was asked for, and from then on moves the time and handles the end. The
 * flags preparing, prepared, playing and paused carry the state between these calls, and
 * currentHandle holds the clip they refer to. Sound is only written to the audio log, as start,
 * pause, resume and stop events.
 */
#include "engine/video/video_player.h"

#include "engine/audio/audio_log.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/video/video_system.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace engine {

namespace {
// Tolerance in seconds, or in frames within Frame(), that absorbs floating-point error near a
// boundary.
constexpr double kSlack = 1e-6;
}

void VideoPlayer::Awake() {
    if (VideoSystem* s = VideoSystem::Get()) s->Track(this);
}

void VideoPlayer::OnEnable() {
    if (playOnAwake) Play();
}

void VideoPlayer::OnDisable() {
    Stop();
}

const VideoClip* VideoPlayer::Resolve() {
    if (source == VideoSource::VideoClip) {
        if (!clip) {
            Log::ErrorF("VideoPlayer on '{}': no video clip to play", Name());
            errorReceived.Invoke(this, "no video clip");
        }
        return clip.Get();
    }
    AssetDatabase& assets = Runtime::Current().Assets();
    std::string ref = url;
    // Everything up to and including "://" is dropped. A remaining "videos/intro.mp4" is tried as
    // it stands and then by its bare name, "intro".
    if (auto scheme = ref.find("://"); scheme != std::string::npos) ref = ref.substr(scheme + 3);
    auto* c = assets.Load<engine::VideoClip>(ref, false);
    if (!c) c = assets.Load<engine::VideoClip>(std::filesystem::path(ref).stem().string(), false);
    if (!c) {
        Log::ErrorF("VideoPlayer on '{}': can't open the video '{}'", Name(), url);
        errorReceived.Invoke(this, "can't open " + url);
    }
    return c;
}

void VideoPlayer::Prepare() {
    const engine::VideoClip* wanted = Resolve();
    if (!wanted) {
        preparing = playWhenPrepared = false;
        return;
    }
    // Asking again for the same clip changes nothing, which lets Play after Pause keep its
    // position and resume.
    if (wanted == currentHandle.Get() && (prepared || preparing)) return;
    // A new video: what was playing stops.
    if (playing) SoundEvent(AudioEvent::Stop);
    playing = paused = prepared = false;
    time = 0;
    current = wanted;
    currentHandle = Handle<engine::VideoClip>(const_cast<engine::VideoClip*>(wanted));
    preparing = true;
    // Advance waits for a later frame than this one, so prepareCompleted never runs inside
    // Prepare.
    prepareFrame = Time::FrameCount();
}

void VideoPlayer::FinishPrepare() {
    preparing = false;
    // Set before the event, so a listener that calls Play starts at once; playWhenPrepared is read
    // after it, so one that calls Stop prevents the playback.
    prepared = true;
    prepareCompleted.Invoke(this);
    if (playWhenPrepared) {
        playWhenPrepared = false;
        BeginPlayback();
    }
}

void VideoPlayer::Play() {
    if (!IsActiveAndEnabled()) {
        Log::WarningF("VideoPlayer on '{}': can't play while disabled or inactive", Name());
        return;
    }
    // Set before Prepare, which clears it if there is nothing to play; otherwise it waits for
    // FinishPrepare unless the clip is already prepared.
    playWhenPrepared = true;
    Prepare();
    if (prepared) {
        playWhenPrepared = false;
        BeginPlayback();
    }
}

void VideoPlayer::BeginPlayback() {
    // A pause is checked first because playing stays true during it; otherwise the next test would
    // return without resuming.
    if (paused) {
        paused = false;
        SoundEvent(AudioEvent::Resume);
        return;
    }
    if (playing) return;
    // Playing again after the end starts over; a time set earlier within the clip is kept.
    if (time + kSlack >= Length()) time = 0;
    playing = true;
    started.Invoke(this);
    SoundEvent(AudioEvent::Start);
}

void VideoPlayer::Pause() {
    if (!playing || paused) return;
    paused = true;
    SoundEvent(AudioEvent::Pause);
}

void VideoPlayer::Stop() {
    // The entry takes its clip name from currentHandle, so it is logged before the handle is
    // reset.
    if (playing) SoundEvent(AudioEvent::Stop);
    playing = paused = prepared = preparing = playWhenPrepared = false;
    currentHandle.Reset();
    current = nullptr;
    time = 0;
}

double VideoPlayer::Length() const {
    // The resolved clip comes first; before that the assigned clip answers, and a url gives 0
    // until it is resolved.
    if (const engine::VideoClip* c = currentHandle.Get()) return c->length;
    if (source == VideoSource::VideoClip && clip) return clip->length;
    return 0;
}

double VideoPlayer::FrameRate() const {
    if (const engine::VideoClip* c = currentHandle.Get()) return c->frameRate;
    if (source == VideoSource::VideoClip && clip) return clip->frameRate;
    return 0;
}

std::uint64_t VideoPlayer::FrameCount() const {
    if (const engine::VideoClip* c = currentHandle.Get()) return c->FrameCount();
    if (source == VideoSource::VideoClip && clip) return clip->FrameCount();
    return 0;
}

void VideoPlayer::SetTime(double seconds) {
    // The inner max keeps the range valid; without a known length any time becomes 0.
    time = std::clamp(seconds, 0.0, std::max(0.0, Length()));
}

std::int64_t VideoPlayer::Frame() const {
    // SetFrame stores frame / rate, and multiplying back may give 6.9999999999 for frame 7; the
    // slack keeps floor from returning 6.
    return static_cast<std::int64_t>(std::floor(time * FrameRate() + kSlack));
}

void VideoPlayer::SetFrame(std::int64_t frame) {
    double rate = FrameRate();
    if (rate <= 0) return;
    SetTime(static_cast<double>(std::max<std::int64_t>(frame, 0)) / rate);
}

void VideoPlayer::SetTargetAudioSource(int track, AudioSource* s) {
    if (track < 0 || track > 63) {
        Log::ErrorF("VideoPlayer on '{}': no audio track {}", Name(), track);
        return;
    }
    if (targetAudioSources.size() <= static_cast<std::size_t>(track)) targetAudioSources.resize(track + 1);
    targetAudioSources[static_cast<std::size_t>(track)] = Handle<AudioSource>(s);
}

AudioSource* VideoPlayer::GetTargetAudioSource(int track) const {
    if (track < 0 || static_cast<std::size_t>(track) >= targetAudioSources.size()) return nullptr;
    return targetAudioSources[static_cast<std::size_t>(track)].Get();
}

void VideoPlayer::EnableAudioTrack(int track, bool on) {
    if (track < 0 || track > 63) {
        Log::ErrorF("VideoPlayer on '{}': no audio track {}", Name(), track);
        return;
    }
    if (trackEnabled.size() <= static_cast<std::size_t>(track)) trackEnabled.resize(track + 1, true);
    trackEnabled[static_cast<std::size_t>(track)] = on;
}

bool VideoPlayer::IsAudioTrackEnabled(int track) const {
    return track >= 0 && static_cast<std::size_t>(track) < trackEnabled.size() &&
           trackEnabled[static_cast<std::size_t>(track)];
}

// Records an event only in AudioSource mode, with a controlled track, and with track 0 enabled and
// given a source. Other tracks are not logged.
void VideoPlayer::SoundEvent(AudioEvent event) {
    if (audioOutputMode != VideoAudioOutputMode::AudioSource || controlledAudioTrackCount < 1 ||
        !IsAudioTrackEnabled(0))
        return;
    AudioSource* s = GetTargetAudioSource(0);
    if (!s) return;
    AudioLogEntry e;
    e.event = event;
    e.clip = currentHandle ? currentHandle->Name() : std::string();
    e.source = s->Name();
    e.volume = s->volume;
    e.time = Runtime::Current().unscaledTime;
    AudioLog::Current().Record(std::move(e));
}

void VideoPlayer::Advance(float deltaTime) {
    if (preparing && Time::FrameCount() > prepareFrame) {
        // The clip can go away while it is being prepared.
        if (!currentHandle) {
            preparing = false;
            return;
        }
        FinishPrepare();
        return; // the first frame shows now; time moves from the next one
    }
    if (!playing || paused) return;
    double length = Length();
    time += static_cast<double>(deltaTime) * playbackSpeed;
    if (time + kSlack < length) return;
    // The overshoot carries into the next lap: with a length of 10, a time of 10.3 goes on at 0.3.
    if (isLooping && length > 0) {
        // A time a hair short of the end counts as the end: start the next lap at 0.
        time = std::fmod(time, length);
        if (time + kSlack >= length) time = 0;
    } else {
        time = length;
        playing = false;
        SoundEvent(AudioEvent::Stop);
    }
    // Runs once for a step, even if the step spans several laps, and also at the end of a video
    // that does not loop.
    loopPointReached.Invoke(this);
}

VREX_REFLECT(VideoPlayer) {
    t.Base<Behaviour>();
    t.Field("source", &VideoPlayer::source);
    t.Field("clip", &VideoPlayer::clip);
    t.Field("url", &VideoPlayer::url);
    t.Field("playOnAwake", &VideoPlayer::playOnAwake);
    t.Field("isLooping", &VideoPlayer::isLooping);
    t.Field("playbackSpeed", &VideoPlayer::playbackSpeed);
    t.Field("renderMode", &VideoPlayer::renderMode);
    t.Field("targetTexture", &VideoPlayer::targetTexture);
    t.Field("audioOutputMode", &VideoPlayer::audioOutputMode);
    t.Field("controlledAudioTrackCount", &VideoPlayer::controlledAudioTrackCount);
    t.Field("targetAudioSources", &VideoPlayer::targetAudioSources);
    t.Field("prepareCompleted", &VideoPlayer::prepareCompleted);
    t.Field("started", &VideoPlayer::started);
    t.Field("loopPointReached", &VideoPlayer::loopPointReached);
    t.Method("Play", &VideoPlayer::Play);
    t.Method("Pause", &VideoPlayer::Pause);
    t.Method("Stop", &VideoPlayer::Stop);
    t.Method("Prepare", &VideoPlayer::Prepare);
}

namespace {
// Registers the enum names once, during static initialisation.
[[maybe_unused]] const bool enums = [] {
    RegisterEnum<VideoSource>({{"VideoClip", VideoSource::VideoClip}, {"Url", VideoSource::Url}});
    RegisterEnum<VideoRenderMode>({{"RenderTexture", VideoRenderMode::RenderTexture},
                                   {"CameraFarPlane", VideoRenderMode::CameraFarPlane},
                                   {"CameraNearPlane", VideoRenderMode::CameraNearPlane},
                                   {"MaterialOverride", VideoRenderMode::MaterialOverride},
                                   {"APIOnly", VideoRenderMode::APIOnly}});
    RegisterEnum<VideoAudioOutputMode>({{"None", VideoAudioOutputMode::None},
                                        {"AudioSource", VideoAudioOutputMode::AudioSource},
                                        {"Direct", VideoAudioOutputMode::Direct},
                                        {"APIOnly", VideoAudioOutputMode::APIOnly}});
    return true;
}();
} // namespace

} // namespace engine
