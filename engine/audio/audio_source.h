#pragma once
// A sound emitter. One clip plays on it at a time (Play restarts it); one-shots play over it
// independently. A clip that is not looping stops at its end; `IsPlaying` is true while the
// clip or any one-shot is sounding and the source is not paused.

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_log.h"
#include "engine/core/behaviour.h"
#include "engine/core/math.h"

#include <vector>

namespace engine {

class AudioSource : public Behaviour {
public:
    Handle<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;
    bool mute = false;
    float spatialBlend = 0; // 0: flat, 1: fully positioned in the world
    float minDistance = 1;
    float maxDistance = 500;
    bool playOnAwake = true;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void Play();
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(AudioClip* shot, float volumeScale = 1);
    bool IsPlaying() const;
    // Seconds into the clip; setting it seeks (clamped to the clip).
    float Time() const { return static_cast<float>(time); }
    void SetTime(float seconds);

    // A clip once at a world position, on a temporary object destroyed after it.
    static AudioSource* PlayClipAtPoint(AudioClip* clip, const Vector3& position, float volume = 1);

    // The mixer's step.
    void Advance(float deltaTime);

private:
    struct Shot {
        Handle<AudioClip> clip;
        float volumeScale;
        double time;
    };
    bool CanPlay(const char* what) const;
    void Record(AudioEvent event, const AudioClip* c, float scale, bool oneShot) const;
    void StopMain(bool log);
    void FinishIfDone();

    bool playing = false;
    bool paused = false;
    bool destroyWhenDone = false;
    double time = 0;
    std::vector<Shot> shots;
};

} // namespace engine
