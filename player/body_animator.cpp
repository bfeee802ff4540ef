/*
 * Each frame Update reads the keys and the controller, then takes one of three paths: locked,
 * waiting for a physics step, or settled. These paths change flags on the animator at once, but
 * blend the model's offset, turn angle and arms weight over many frames. Update then writes the
 * weight and the angles out and works out the spine's yaw, which LateUpdate applies. The handles
 * to the animator, controller, camera and game manager come from Awake, and the rest pose from
 * Start, before any blending.
 */
#include "player/body_animator.h"

#include "engine/animation/animator.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "flow/tutorial_manager.h"
#include "framework/script_manager.h"
#include "framework/vrex_game_manager.h"
#include "player/mouse_look.h"
#include "player/player_controller.h"

using engine::Vector3;

// The handles anim, controller, cam and gameManager are left out of this list because Awake looks
// them up in the hierarchy.
VREX_REFLECT(BodyAnimator) {
    using B = BodyAnimator;
    t.Base<engine::Behaviour>();
    t.Field("MiddleSpine", &B::MiddleSpine);
    t.Field("InvisibleMask", &B::InvisibleMask);
    t.Field("TurnSmooth", &B::TurnSmooth);
    t.Field("AdjustSmooth", &B::AdjustSmooth);
    t.Field("OverrideSmooth", &B::OverrideSmooth);
    t.Field("BackOverrideSmooth", &B::BackOverrideSmooth);
    t.Field("RightAngle", &B::RightAngle);
    t.Field("UpRightAngle", &B::UpRightAngle);
    t.Field("BackRightAngle", &B::BackRightAngle);
    t.Field("LeftAngle", &B::LeftAngle);
    t.Field("UpLeftAngle", &B::UpLeftAngle);
    t.Field("BackLeftAngle", &B::BackLeftAngle);
    t.Field("SlowWalkVelocity", &B::SlowWalkVelocity);
    t.Field("NormalWalkSpeed", &B::NormalWalkSpeed);
    t.Field("SlowWalkSpeed", &B::SlowWalkSpeed);
    t.Field("animStartVelocity", &B::animStartVelocity);
    t.Field("blockStopVelocity", &B::blockStopVelocity);
    t.Field("enableShadows", &B::enableShadows);
    t.Field("visibleToCamera", &B::visibleToCamera);
    t.Field("proneDisableBody", &B::proneDisableBody);
    t.Field("runningOffset", &B::runningOffset);
    t.Field("crouchOffset", &B::crouchOffset);
    t.Field("jumpOffset", &B::jumpOffset);
    t.Field("proneOffset", &B::proneOffset);
    t.Field("turnOffset", &B::turnOffset);
    t.Field("bodyAngle", &B::bodyAngle);
    t.Field("spineMaxRotation", &B::spineMaxRotation);
}

namespace {
// The share of the remaining gap to close this frame. Rate 6 at 0.02 s gives 0.12; a long frame of
// 0.25 s would give 1.5, and the clamp to 1 makes it land on the target instead of overshooting. A
// rate of 0 never moves.
float Blend(float rate) {
    return std::clamp(engine::Time::DeltaTime() * rate, 0.0f, 1.0f);
}
// A layer index from a mask: its lowest set bit.
int LayerOfMask(int mask) {
    // Mask 256 gives layer 8; if several bits are set the lowest wins, and an empty mask gives
    // layer 0.
    for (int layer = 0; layer < 32; ++layer)
        if (mask & (1 << layer)) return layer;
    return 0;
}
} // namespace

void BodyAnimator::Awake() {
    // Below the model, never on it: the animator's object is put back to rest after updates.
    for (engine::Transform* child : transform().Children())
        if (auto* animator = child->gameObject().GetComponentInChildren<engine::Animator>(true)) {
            anim.Reset(animator);
            break;
        }
    // The controller and the script manager may sit anywhere in the player's hierarchy, so the
    // search starts from its top.
    engine::Transform& root = transform().Root();
    controller.Reset(root.gameObject().GetComponentInChildren<PlayerController>(true));
    if (auto* registry = root.gameObject().GetComponentInChildren<ScriptManager>(true)) {
        gameManager = registry->m_GameManager;
        if (engine::Camera* view = registry->MainCamera.Get()) cam.Reset(&view->transform());
    }
}

void BodyAnimator::Start() {
    walkSpeed = NormalWalkSpeed;
    SetBool("Idle", true);
    // Kept as a separate copy that TurnToward changes, because Update writes the transform from it
    // with bodyAngle added. Reading the angles back each frame would add bodyAngle again and
    // again. A start of 350 becomes -10 below.
    localEuler = transform().LocalEulerAngles();
    // Keep the turn angle about zero, so that blends toward the side angles take the short way.
    if (localEuler.y > 180) localEuler.y -= 360;
    // The standing position that the model returns to, so it has to be taken before the first
    // blend moves it.
    originalOffset = transform().LocalPosition();
    for (auto* body : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true)) {
        if (!enableShadows) body->shadowCastingMode = engine::ShadowCastingMode::Off;
        if (!visibleToCamera) body->gameObject().SetLayer(LayerOfMask(InvisibleMask));
    }
}

void BodyAnimator::SetBool(const char* name, bool value) {
    if (engine::Animator* a = anim.Get()) a->SetBool(name, value);
}

bool BodyAnimator::GetBool(const char* name) const {
    const engine::Animator* a = anim.Get();
    return a && a->GetBool(name);
}

// Closes part of the gap, so the step shrinks near the target. With AdjustSmooth 6 and 0.02 s, z
// going from -0.25 to -0.9 first reaches -0.328.
void BodyAnimator::MoveModelToward(const Vector3& target) {
    Vector3 p = transform().LocalPosition();
    transform().SetLocalPosition(p + (target - p) * Blend(AdjustSmooth));
}

void BodyAnimator::TurnToward(float angle) {
    localEuler.y += (angle - localEuler.y) * Blend(TurnSmooth);
}

void BodyAnimator::Update() {
    PlayerController* player = controller.Get();
    if (!player) return;
    mouseRotation = engine::Input::GetAxis("Mouse X");
    m_fwd = engine::Input::GetKey(player->ForwardKey);
    m_bwd = engine::Input::GetKey(player->BackwardKey);
    m_lt = engine::Input::GetKey(player->LeftKey);
    m_rt = engine::Input::GetKey(player->RightKey);
    // State 1 is crouched and 2 is prone; both share one animator flag and differ by the model's
    // offset.
    SetBool("Crouch", player->state == 1 || player->state == 2);
    const bool grounded = player->IsGrounded();
    if (!player->controllable)
        Locked(grounded);
    else if (!waitFixed) {
        // After a lock the body waits for one physics step before it moves again.
        if (!settling) StartCoroutine(SettleAfterPhysicsStep());
    } else {
        Settled(grounded);
    }
    // Judges the position that the branch above has just moved.
    BodyVisibility();
    if (engine::Animator* a = anim.Get()) {
        a->SetLayerWeight("Arms Layer", tempArmsWeight);
        a->SetFloat("WalkSpeed", walkSpeed);
    }
    transform().SetLocalEulerAngles(localEuler + bodyAngle);
    // Comes after the rotation is written, because the camera's direction is measured in the
    // model's own space.
    SpineTarget();
}

// The settling flag keeps Update from starting another wait on each frame until the step arrives.
// As waitFixed starts out false, the first controllable frame waits too.
engine::Routine BodyAnimator::SettleAfterPhysicsStep() {
    settling = true;
    co_await engine::WaitForFixedUpdate();
    settling = false;
    waitFixed = true;
}

// Clearing waitFixed on each locked frame is what makes the body wait again once control returns.
void BodyAnimator::Locked(bool grounded) {
    waitFixed = false;
    for (const char* name : {"MoveForward", "MoveBackward", "TurningRight", "TurningLeft"})
        SetBool(name, false);
    if (grounded) {
        tempArmsWeight += (0 - tempArmsWeight) * Blend(BackOverrideSmooth);
        SetBool("isJumping", false);
        SetBool("Idle", true);
        // A crouched or prone model keeps its offset during the lock; a standing one goes back to
        // rest.
        if (controller->state == 0) MoveModelToward(originalOffset);
    } else {
        SetBool("isJumping", true);
    }
    TurnToward(0);
}

// The order matters: Moving and Stopped set blockWalk, and GroundState reads it. With the default
// limits, a speed of 0.15 lies between 0.1 and 0.2, so neither runs and the move flags hold
// instead of flickering. A held side key also keeps Stopped from running.
void BodyAnimator::Settled(bool grounded) {
    ModelOffset(grounded);
    if (controller->velMagnitude >= animStartVelocity) Moving();
    if (controller->velMagnitude <= blockStopVelocity && !SideKey()) Stopped();
    GroundState(grounded);
    TurningOnTheSpot();
}

void BodyAnimator::ModelOffset(bool grounded) {
    const PlayerController& p = *controller;
    const bool moving = p.velMagnitude >= animStartVelocity;
    // The first match wins, so a run with the forward key keeps this offset even in the air. Below
    // animStartVelocity the model stays where it is.
    if (p.run && p.state != 1 && m_fwd) {
        if (moving) MoveModelToward(runningOffset);
    } else if (grounded && p.state == 2) {
        MoveModelToward(proneOffset);
    } else if (grounded && p.state == 1) {
        MoveModelToward(crouchOffset);
    } else if (grounded && p.state == 0 && SideKey() && !m_fwd && !m_bwd) {
        if (moving) MoveModelToward(turnOffset);
    } else if (grounded) {
        MoveModelToward(originalOffset);
    } else {
        MoveModelToward(jumpOffset);
    }
}

void BodyAnimator::Moving() {
    blockWalk = false;
    // With a limit of 3, speed 2 plays at SlowWalkSpeed and exactly 3 at NormalWalkSpeed.
    walkSpeed = controller->velMagnitude < SlowWalkVelocity ? SlowWalkSpeed : NormalWalkSpeed;
    float target = 0;
    if (m_lt)
        target = m_fwd ? UpLeftAngle : m_bwd ? BackLeftAngle : LeftAngle;
    else if (m_rt)
        target = m_fwd ? UpRightAngle : m_bwd ? BackRightAngle : RightAngle;
    TurnToward(target);
    if (m_fwd) {
        SetBool("MoveForward", true);
        // The opposite flag is cleared only when a side key is held too; otherwise it stays as it
        // was.
        if (SideKey()) SetBool("MoveBackward", false);
    } else if (m_bwd) {
        SetBool("MoveBackward", true);
        if (SideKey()) SetBool("MoveForward", false);
    } else if (SideKey()) {
        // Sideways steps reuse the forward walk, as the body is already turned toward that side.
        SetBool("MoveForward", true);
        SetBool("MoveBackward", false);
    } else {
        SetBool("MoveForward", false);
        SetBool("MoveBackward", false);
    }
}

void BodyAnimator::Stopped() {
    TurnToward(0);
    SetBool("Run", false);
    SetBool("MoveForward", false);
    SetBool("MoveBackward", false);
    blockWalk = true;
}

void BodyAnimator::GroundState(bool grounded) {
    if (grounded) {
        const bool anyKey = m_fwd || m_bwd || m_lt || m_rt;
        // Pushing a key without getting anywhere still counts as idle: W held at speed 0 leaves
        // blockWalk true, so Idle is on and Run off.
        SetBool("Idle", !anyKey || blockWalk);
        SetBool("isJumping", false);
        SetBool("Run", controller->run && !blockWalk);
        tempArmsWeight += (0 - tempArmsWeight) * Blend(BackOverrideSmooth);
    } else {
        SetBool("isJumping", true);
        SetBool("Idle", false);
        tempArmsWeight += (1 - tempArmsWeight) * Blend(OverrideSmooth);
    }
}

void BodyAnimator::TurningOnTheSpot() {
    Vrex_GameManager* gm = gameManager.Get();
    if (!gm || !gm->IsEnabled<MouseLook>()) {
        SetBool("TurningRight", false);
        SetBool("TurningLeft", false);
        return;
    }
    // Values from -0.1 to 0.1 other than 0 match neither branch and keep the last flags, so a slow
    // turn doesn't break off.
    if (mouseRotation > 0.1f || mouseRotation < -0.1f) {
        SetBool("TurningRight", mouseRotation > 0.1f);
        SetBool("TurningLeft", mouseRotation < -0.1f);
        if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->NextTutorial(1, 1.5f);
    } else if (mouseRotation == 0) {
        SetBool("TurningRight", false);
        SetBool("TurningLeft", false);
    }
}

void BodyAnimator::BodyVisibility() {
    bool show = true;
    if (proneDisableBody) {
        Vector3 p = transform().LocalPosition();
        // Goes by position and not by posture, so the body stays visible while it sinks. With a
        // prone offset of y -1 and z -0.9, it hides once y is at most -0.9 and z at most -0.8.
        show = !(p.y <= proneOffset.y + 0.1f && p.z <= proneOffset.z + 0.1f);
    }
    for (auto* body : GetComponentsInChildren<engine::SkinnedMeshRenderer>(true))
        body->SetEnabled(show);
}

void BodyAnimator::SpineTarget() {
    engine::Transform* spine = MiddleSpine.Get();
    engine::Transform* view = cam.Get();
    if (!spine || !view) return;
    Vector3 local = transform().InverseTransformPoint(view->Position());
    // With x over z, 0 is straight ahead and positive is to the right. 30.3 becomes 30, and 80
    // stops at 60 when the limits are -60 and 60; x is the lower limit and must not exceed y.
    float angle = glm::degrees(std::atan2(local.x, local.z));
    spineAngle = std::clamp(engine::RoundHalfToEven(angle), spineMaxRotation.x, spineMaxRotation.y);
    Vector3 current = spine->LocalEulerAngles();
    yRotation = Vector3(current.x, spineAngle, current.z);
}

void BodyAnimator::LateUpdate() {
    // Overwrites all three angles, which is why SpineTarget copied the spine's own x and z into
    // yRotation.
    if (engine::Transform* spine = MiddleSpine.Get()) spine->SetLocalEulerAngles(yRotation);
    if (engine::Animator* a = anim.Get()) a->transform().SetLocalPosition(Vector3(0));
}
