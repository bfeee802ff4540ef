#pragma once
// An antagonist's hit points and its two postures: living (animated, AI on, bones kinematic
// triggers) and lifeless (physics bodies, AI off) with a timed revive.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
class Collider;
class Rigidbody;
class Transform;
} // namespace engine
class ZombieBehaviour;

class NPCHealth : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> Hips;
    std::string FleshTag = "Flesh";
    int Health = 100;
    engine::Handle<engine::AudioClip> HtAudio;
    int reviveWait = 10;
    std::vector<engine::Handle<engine::Rigidbody>> RigidbodyCache;
    std::vector<engine::Handle<engine::Collider>> ColliderCache;
    engine::Handle<ZombieBehaviour> ai;
    bool isDead = false;
    bool damageTaken = false;
    bool isCreature = false;
    engine::Handle<engine::GameObject> Trigger;
    // The frame of the last hit a body part passed on.
    long long bodyHitFrame = -1;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Damage(int damage);
    void Ragdoll(bool enabled);

private:
    engine::Routine Revive();
    engine::Collider* PlayerCollider() const;
};
