#pragma once
// A thrown object's hit effect: where it strikes a Bull or a Brumlok, a short-lived effect and
// a sound.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class AudioSource;
struct Collision;
} // namespace engine

class OnCollisionEffect : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> effectOnHit;
    engine::Handle<engine::AudioSource> soundclip;

    void OnCollisionEnter(const engine::Collision& collision) override;
};
