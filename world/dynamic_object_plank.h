#pragma once
// A plank nailed over a jammed door or drawer; the use key knocks it off toward the player.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <vector>

namespace engine {
class AudioClip;
class AudioSource;
class Rigidbody;
} // namespace engine

class DynamicObjectPlank : public engine::Behaviour {
public:
    float strenght = 0;
    std::vector<engine::Handle<engine::AudioClip>> woodCrack;
    // The plank needs the hammer first: using it only says so.
    bool useHammer = false;
    engine::Handle<engine::Rigidbody> plankRB;
    engine::Handle<engine::GameObject> player;
    engine::Handle<engine::AudioSource> audioSource;

    void UseObject();
    void UseHammer(bool state);

    void Awake() override;
    void Start() override;
};
