#pragma once
// Plays a clip once from its object, for method lists and designer events.

#include "engine/core/behaviour.h"

namespace engine {
class AudioClip;
class AudioSource;
} // namespace engine

class Qv_PlayASound_Jx : public engine::Behaviour {
public:
    engine::Handle<engine::AudioSource> aSource;

    void Qv_playASoundOneShot(engine::AudioClip* _aclip);

    void Start() override;
};
