#pragma once
// An alarm volume: while the player stands in it the Hagwen finds him wherever he is.

#include "engine/core/behaviour.h"

namespace engine {
class AudioClip;
class Collider;
} // namespace engine

class SecurityAlerm : public engine::Behaviour {
public:
    engine::Handle<engine::AudioClip> alarmClip;

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
};
