#pragma once
// Drives the model of the player's full body: feeds its animator from the controller's keys,
// speed, posture and grounding, turns the body toward the side the player strafes to, shifts
// the model to offsets by posture and movement, turns the spine toward the view and fades in an
// arms layer while airborne.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {
class Animator;
class Transform;
} // namespace engine
class PlayerController;
class Vrex_GameManager;

class BodyAnimator : public engine::Behaviour {
public:
    engine::Handle<engine::Animator> anim;
    engine::Handle<engine::Transform> MiddleSpine;
    int InvisibleMask = 0;
    float TurnSmooth = 0;
    float AdjustSmooth = 0;
    float OverrideSmooth = 0;
    float BackOverrideSmooth = 0;
    float RightAngle = 0;
    float UpRightAngle = 0;
    float BackRightAngle = 0;
    float LeftAngle = 0;
    float UpLeftAngle = 0;
    float BackLeftAngle = 0;
    float SlowWalkVelocity = 0;
    float NormalWalkSpeed = 0;
    float SlowWalkSpeed = 0;
    float animStartVelocity = 0.2f;
    float blockStopVelocity = 0.1f;
    bool enableShadows = true;
    bool visibleToCamera = true;
    bool proneDisableBody = false;
    engine::Vector3 runningOffset{0, 0, 0};
    engine::Vector3 crouchOffset{0, 0, 0};
    engine::Vector3 jumpOffset{0, 0, 0};
    engine::Vector3 proneOffset{0, 0, 0};
    engine::Vector3 turnOffset{0, 0, 0};
    engine::Vector3 bodyAngle{0, 0, 0};
    engine::Vector2 spineMaxRotation{0, 0};

    engine::Handle<Vrex_GameManager> gameManager;
    engine::Handle<PlayerController> controller;
    engine::Handle<engine::Transform> cam;
    engine::Vector3 originalOffset{0, 0, 0};
    engine::Vector3 localEuler{0, 0, 0};
    float tempArmsWeight = 0;
    float mouseRotation = 0;
    float spineAngle = 0;
    bool m_fwd = false, m_bwd = false, m_lt = false, m_rt = false;
    engine::Vector3 yRotation{0, 0, 0};
    float walkSpeed = 0;
    bool waitFixed = false;
    bool blockWalk = false;

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

private:
    void Locked(bool grounded);
    void Settled(bool grounded);
    void ModelOffset(bool grounded);
    void Moving();
    void Stopped();
    void GroundState(bool grounded);
    void TurningOnTheSpot();
    void BodyVisibility();
    void SpineTarget();
    void MoveModelToward(const engine::Vector3& target);
    void TurnToward(float angle);
    void SetBool(const char* name, bool value);
    bool GetBool(const char* name) const;
    bool SideKey() const { return m_lt || m_rt; }
    engine::Routine SettleAfterPhysicsStep();
    bool settling = false;
};
