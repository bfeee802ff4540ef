/*
 * Models playback as elapsed time, with no sound produced. Awake registers the source with the
 * audio system, whose Advance call moves the main clip and the one-shots forward and ends those
 * that have run out. Changes of state go through Record to the current AudioLog, which runs its
 * subscribers at once. The main clip and the one-shots share the paused flag and the pitch, but
 * each keeps its own time.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_log.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Clip times add up frame by frame; an end within this of the clip's length counts as reached.
constexpr double kEndSlack = 1e-6;
} // namespace

void AudioSource::Awake() {
    if (AudioSystem* s = AudioSystem::Get()) s->Track(this);
}

void AudioSource::OnEnable() {
    // OnDisable has cleared the playback state, so a source shown again starts over from 0.
    if (playOnAwake && clip) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

bool AudioSource::CanPlay(const char* what) const {
    if (IsActiveAndEnabled()) return true;
    Log::WarningF("AudioSource on '{}': can't {} while the source is disabled or its object inactive", Name(),
                  what);
    return false;
}

void AudioSource::Record(AudioEvent event, const AudioClip* c, float scale, bool oneShot) const {
    AudioLogEntry e;
    e.event = event;
    e.clip = c ? c->Name() : std::string();
    e.source = Name();
    // The logged volume leaves out mute and the listener's volume: a source at 0.5 with a scale of
    // 0.3 logs 0.15.
    e.volume = volume * scale;
    e.oneShot = oneShot;
    if (Runtime* rt = Runtime::CurrentOrNull()) e.time = rt->unscaledTime;
    AudioLog::Current().Record(std::move(e));
}

void AudioSource::Play() {
    if (!CanPlay("play")) return;
    AudioClip* c = clip.Get();
    if (!c) {
        Log::WarningF("AudioSource on '{}': Play without a clip", Name());
        return;
    }
    // A restart logs a Stop before the new Start, even if the clip was paused.
    if (playing) Record(AudioEvent::Stop, c, 1, false);
    playing = true;
    // The flag covers the whole source, so this also releases one-shots held by Pause, with no
    // Resume logged.
    paused = false;
    time = 0;
    Record(AudioEvent::Start, c, 1, false);
}

void AudioSource::Pause() {
    // False when idle or already paused, so a repeated Pause logs nothing. With only one-shots
    // sounding and no clip set, the entry has an empty clip name.
    if (!IsPlaying()) return;
    paused = true;
    Record(AudioEvent::Pause, clip.Get(), 1, false);
}

void AudioSource::UnPause() {
    if (!paused) return;
    paused = false;
    Record(AudioEvent::Resume, clip.Get(), 1, false);
}

// Ends and rewinds the main clip only; one-shots and the paused flag are left alone.
void AudioSource::StopMain(bool log) {
    if (playing && log) Record(AudioEvent::Stop, clip.Get(), 1, false);
    playing = false;
    time = 0;
}

void AudioSource::Stop() {
    StopMain(true);
    for (const Shot& s : shots)
        Record(AudioEvent::Stop, s.clip.Get(), s.volumeScale, true);
    shots.clear();
    paused = false;
    // For a PlayClipAtPoint source, stopping early also destroys its temporary object.
    FinishIfDone();
}

void AudioSource::PlayOneShot(AudioClip* shot, float volumeScale) {
    if (!CanPlay("play a one-shot")) return;
    if (!shot) {
        Log::WarningF("AudioSource on '{}': PlayOneShot without a clip", Name());
        return;
    }
    // On a paused source the one-shot is logged as started but waits at 0 until the pause is
    // lifted.
    shots.push_back({Handle<AudioClip>(shot), volumeScale, 0});
    Record(AudioEvent::Start, shot, volumeScale, true);
}

bool AudioSource::IsPlaying() const {
    return !paused && (playing || !shots.empty());
}

void AudioSource::SetTime(float seconds) {
    AudioClip* c = clip.Get();
    // With a 2 s clip, 5 becomes 2, and the next forward step ends it or wraps it. Without a clip
    // the time is 0.
    time = std::clamp(static_cast<double>(seconds), 0.0, c ? static_cast<double>(c->length) : 0.0);
}

void AudioSource::Advance(float deltaTime) {
    if (paused || (!playing && shots.empty())) return;
    // Pitch scales the speed: 2 turns a 0.02 s frame into 0.04 s of clip, and a negative pitch
    // runs time backwards.
    double step = static_cast<double>(deltaTime) * pitch;
    if (playing) {
        AudioClip* c = clip.Get();
        double length = c ? c->length : 0.0;
        time += step;
        // Twenty-five steps of 0.02f add up to slightly under 0.5, so without the slack a 0.5 s
        // clip would last a frame longer. A missing clip has length 0 and ends here on a forward
        // step.
        if (time + kEndSlack >= length || time < 0) {
            // A wrap logs nothing. A zero length has to stop instead, as fmod by 0 gives NaN.
            if (loop && length > 0) {
                // A time a hair short of the end counts as the end: the next lap starts at 0.
                time = std::fmod(std::max(time, 0.0), length);
                // fmod has kept the overshoot: 1.03 in a 1 s clip became 0.03.
                if (time + kEndSlack >= length) time = 0;
            } else
                StopMain(true);
        }
    }
    // One-shots ignore `loop`, and one whose clip is gone ends at the next step.
    std::erase_if(shots, [&](Shot& s) {
        s.time += step;
        AudioClip* c = s.clip.Get();
        if (c && s.time + kEndSlack < c->length && s.time >= 0) return false;
        Record(AudioEvent::Stop, c, s.volumeScale, true);
        return true;
    });
    FinishIfDone();
}

void AudioSource::FinishIfDone() {
    // Waits for both the main clip and the one-shots; the pending check keeps a repeated call from
    // destroying the object again.
    if (destroyWhenDone && !playing && shots.empty() && !IsDestroyPending()) Destroy(&gameObject());
}

AudioSource* AudioSource::PlayClipAtPoint(AudioClip* c, const Vector3& position, float vol) {
    if (!c) {
        Log::Warning("AudioSource.PlayClipAtPoint without a clip");
        return nullptr;
    }
    GameObject* go = GameObject::Create("One shot audio");
    go->transform().SetPosition(position);
    auto* s = go->AddComponent<AudioSource>();
    // Set after AddComponent, so an OnEnable run in there finds no clip, and the Play below gives
    // the only Start.
    s->clip = Handle<AudioClip>(c);
    // Has to come before Play, which logs the volume.
    s->volume = vol;
    s->spatialBlend = 1;
    s->Play();
    s->destroyWhenDone = true;
    return s;
}

VREX_REFLECT(AudioSource) {
    t.Base<Behaviour>();
    t.Field("clip", &AudioSource::clip);
    t.Field("volume", &AudioSource::volume);
    t.Field("pitch", &AudioSource::pitch);
    t.Field("loop", &AudioSource::loop);
    t.Field("mute", &AudioSource::mute);
    t.Field("spatialBlend", &AudioSource::spatialBlend);
    t.Field("minDistance", &AudioSource::minDistance);
    t.Field("maxDistance", &AudioSource::maxDistance);
    t.Field("playOnAwake", &AudioSource::playOnAwake);
    t.Method("Play", &AudioSource::Play);
    t.Method("Pause", &AudioSource::Pause);
    t.Method("UnPause", &AudioSource::UnPause);
    t.Method("Stop", &AudioSource::Stop);
}

namespace {
[[maybe_unused]] const bool enums = RegisterEnum<AudioEvent>({{"Start", AudioEvent::Start},
                                                              {"Stop", AudioEvent::Stop},
                                                              {"Pause", AudioEvent::Pause},
                                                              {"Resume", AudioEvent::Resume}});
}

} // namespace engine
