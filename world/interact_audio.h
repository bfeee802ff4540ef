#pragma once
// A sound the use key starts, or switches on and off with a click of its own.
#include "engine/core/behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class InteractAudio : public engine::Behaviour {
public:
    enum class AudioType { Once = 0, Switch = 1 };

    engine::Handle<engine::AudioSource> audioS;
    AudioType audioType = AudioType::Once;
    engine::Handle<engine::AudioClip> switchSound;
    float switchVolume = 1;
    bool isPlaying = false;

    void Start() override;
    void UseObject();

private:
    void PlaySwitchSound();
};
