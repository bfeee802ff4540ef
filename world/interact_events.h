#pragma once
// Turns one use (the use key, or a tap on an examined object) into a forwarded message, an
// animation or an event list: once, each time, or alternately.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"
#include "engine/core/game_object.h"

#include <string>

namespace engine {
class AudioClip;
}

class InteractEvents : public engine::Behaviour {
public:
    enum class Type { Interact = 0, Animation = 1, Event = 2 };
    enum class Repeat { Once = 0, MoreTimes = 1, OnOff = 2 };

    Type InteractType = Type::Interact;
    Repeat RepeatMode = Repeat::MoreTimes;
    engine::Handle<engine::GameObject> InteractObject;
    std::string InteractMessage = "UseObject";
    std::string AnimationName;
    float AnimationSpeed = 1;
    engine::EventList InteractEvent;
    engine::EventList InteractBackEvent;
    engine::Handle<engine::AudioClip> InteractSound;
    bool isInteracted = false;

    void Start() override;
    void UseObject();
    void Interact();

private:
    void PlayAnimation();
    void RaiseEvent();
    void PlaySound(const engine::Vector3& at);
};
