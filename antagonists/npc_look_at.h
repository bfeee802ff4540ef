#pragma once
// Eases an antagonist's head towards a point through the animator's look-at.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine

class NPCLookAt : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> head;
    engine::Vector3 lookAtTargetPosition{0, 0, 0};
    float lookAtCoolTime = 0.2f;
    float lookAtHeatTime = 0.2f;
    bool looking = true;
    engine::Vector3 lookAtPosition{0, 0, 0};
    engine::Handle<engine::Animator> animator;
    float lookAtWeight = 0;

    void Start() override;
    void OnAnimatorIK(int layer) override;
};
