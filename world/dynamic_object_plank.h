#pragma once
// A nailed plank on an aimed object; the use key pulls it off.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class AudioClip;
}

class DynamicObjectPlank : public engine::Behaviour {
public:
    engine::Handle<engine::AudioClip> RemoveSound;
    float m_Volume = 1;
    bool isRemoved = false;

    void UseObject();
};
