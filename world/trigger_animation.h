#pragma once
// The first time the player walks in: an object's default clip plays, with a sound at it.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class AudioClip;
}

class TriggerAnimation : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> AnimationObject;
    engine::Handle<engine::AudioClip> AnimationSound;
    float Volume = 0.5f;
    bool isPlayed = false;

    void OnTriggerEnter(engine::Collider& other) override;
};
