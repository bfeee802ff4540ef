#pragma once
// An antagonist's hit points and its two postures: living (animated, AI on, bones kinematic
// triggers) and lifeless (physics bodies, AI off) with a timed revive.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <cstdint>
#include <string>
#include <utility>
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
    // The message of the last hit a body part passed on.
    std::uint64_t lastHitMessage = 0;

    void Awake() override;
    void Start() override;
    void Update() override;

    void Damage(int damage);
    void Ragdoll(bool enabled);

private:
    // Each cached rigid body's local place while standing, which the living posture puts back:
    // no animated skeleton takes the fallen bones up again.
    std::vector<std::pair<engine::Vector3, engine::Quaternion>> standingPose;

    engine::Routine Revive();
    engine::Collider* PlayerCollider() const;
};
