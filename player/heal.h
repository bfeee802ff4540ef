#pragma once
// A world object that heals the player when used, and is gone once it has.

#include "engine/audio/audio_clip.h"
#include "engine/core/behaviour.h"

class HealthManager;

class Heal : public engine::Behaviour {
public:
    float HealAmout = 0;
    engine::Handle<engine::AudioClip> HealSound;
    engine::Handle<HealthManager> hm;

    void UseObject();
    void Start() override;
};
