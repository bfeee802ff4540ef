#pragma once
// Sounds that animation events ask for by name: each named sound plays every time, or only the
// first time it is asked for.
#include "engine/core/behaviour.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class AnimationSoundEvents : public engine::Behaviour {
public:
    enum class SoundMode { Default = 0, Once = 1 };
    struct events {
        std::string eventName;
        engine::Handle<engine::AudioClip> eventSound;
        SoundMode playMode = SoundMode::Default;
        bool isPlayed = false;
    };

    float soundVolume = 0.75f;
    std::vector<events> SoundEvents;
    engine::Handle<engine::AudioSource> Audio;

    void Awake() override;
    void EventPlaySound(const std::string& SoundEvent);

private:
    void Play(engine::AudioClip& clip);
};
