#pragma once
// Sends the pig running to a place, with its running animation.
#include "engine/core/behaviour.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Transform;
} // namespace engine

class PigRunAway : public engine::Behaviour {
public:
    engine::Handle<engine::NavMeshAgent> agent;
    engine::Handle<engine::Transform> destination;
    engine::Handle<engine::Animator> myAnimator;

    void SetDestination();
};
