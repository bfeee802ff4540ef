#pragma once
// A one-shot jump scare: the first time the player walks in, an animation and a sound play and
// the player is frightened (camera shake, breathing, screen effects).
#include "engine/core/behaviour.h"

namespace engine {
class Animation;
class AudioClip;
} // namespace engine
class JumpscareEffects;

class Jumpscare : public engine::Behaviour {
public:
    engine::Handle<JumpscareEffects> effects;
    engine::Handle<engine::Animation> AnimationObject;
    engine::Handle<engine::AudioClip> AnimationSound;
    float SoundVolume = 0.5f;
    float ScareLevelSec = 33;
    bool isPlayed = false;
    bool hideObj = false;

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine HideLater();
};
