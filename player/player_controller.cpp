/*
 * Moves the player through a character controller and handles posture, ladders, falls and trigger
 * volumes. Each frame Update reads the keys, eases them into two axes and then either climbs or
 * builds moveDirection in a grounded or airborne step, before gravity and the actual move. That
 * move decides grounded for the next frame, so the steps before it work with the previous result.
 * Trigger callbacks steer the same state from outside the frame loop, above all the ladder flags.
 * The posture number state (0 standing, 1 crouched, 2 prone) selects speed, capsule, camera height
 * and fall threshold.
 */
#include "player/player_controller.h"

#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/controller_collider_hit.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "flow/tutorial_manager.h"
#include "framework/constants.h"
#include "framework/input_controller.h"
#include "framework/random_helper.h"
#include "framework/script_manager.h"
#include "framework/tools.h"
#include "framework/vrex_game_manager.h"
#include "player/footsteps.h"
#include "player/health_manager.h"
#include "player/item_switcher.h"

#include <fmt/format.h>

#include <random>

using Brackwell::Helpers::Axis;
using Brackwell::Helpers::InputHelper;
using engine::GameObject;
using engine::Log;
using engine::Vector3;

VREX_REFLECT(PlayerController) {
    using P = PlayerController;
    t.Base<engine::Behaviour>();
    t.Field("walkSpeed", &P::walkSpeed);
    t.Field("runSpeed", &P::runSpeed);
    t.Field("crouchSpeed", &P::crouchSpeed);
    t.Field("proneSpeed", &P::proneSpeed);
    t.Field("inWaterSpeed", &P::inWaterSpeed);
    t.Field("inWaterJumpSpeed", &P::inWaterJumpSpeed);
    t.Field("jumpSpeed", &P::jumpSpeed);
    t.Field("climbSpeed", &P::climbSpeed);
    t.Field("climbRate", &P::climbRate);
    t.Field("pushSpeed", &P::pushSpeed);
    t.Field("startWalkSpeed", &P::startWalkSpeed);
    t.Field("stopWalkSpeed", &P::stopWalkSpeed);
    t.Field("directionChangeSpeed", &P::directionChangeSpeed);
    t.Field("stateTransitionSpeed", &P::stateTransitionSpeed);
    t.Field("baseGravity", &P::baseGravity);
    t.Field("fallDamageMultiplier", &P::fallDamageMultiplier);
    t.Field("standFallTreshold", &P::standFallTreshold);
    t.Field("crouchFallTreshold", &P::crouchFallTreshold);
    t.Field("slideLimit", &P::slideLimit);
    t.Field("airControl", &P::airControl);
    t.Field("playerNormalHeight", &P::playerNormalHeight);
    t.Field("playerCrouchHeight", &P::playerCrouchHeight);
    t.Field("playerProneHeight", &P::playerProneHeight);
    t.Field("camNormalHeight", &P::camNormalHeight);
    t.Field("camCrouchHeight", &P::camCrouchHeight);
    t.Field("camProneHeight", &P::camProneHeight);
    t.Field("normalCenter", &P::normalCenter);
    t.Field("crouchCenter", &P::crouchCenter);
    t.Field("proneCenter", &P::proneCenter);
    t.Field("groundCheckOffset", &P::groundCheckOffset);
    t.Field("groundCheckRadius", &P::groundCheckRadius);
    t.Field("slideSpeed", &P::slideSpeed);
    t.Field("antiBumpFactor", &P::antiBumpFactor);
    t.Field("antiBunnyHopFactor", &P::antiBunnyHopFactor);
    t.Field("spamWaitTime", &P::spamWaitTime);
    t.Field("climbDownThreshold", &P::climbDownThreshold);
    t.Field("canRun", &P::canRun);
    t.Field("shakeCamera", &P::shakeCamera);
    t.Field("adjustAnimSpeed", &P::adjustAnimSpeed);
    t.Field("runAnimSpeed", &P::runAnimSpeed);
    t.Field("walkAnimSpeed", &P::walkAnimSpeed);
    t.Field("runAnimation", &P::runAnimation);
    t.Field("walkAnimation", &P::walkAnimation);
    t.Field("idleAnimation", &P::idleAnimation);
    t.Field("armsRunAnimation", &P::armsRunAnimation);
    t.Field("armsWalkAnimation", &P::armsWalkAnimation);
    t.Field("armsIdleAnimation", &P::armsIdleAnimation);
    t.Field("checkDistanceMask", &P::checkDistanceMask);
    t.Field("controller", &P::controller);
    t.Field("scriptManager", &P::scriptManager);
    t.Field("cameraAnimations", &P::cameraAnimations);
    t.Field("armsAnimations", &P::armsAnimations);
    t.Field("cameraGO", &P::cameraGO);
    t.Field("fallEffect", &P::fallEffect);
    t.Field("fallEffectWeap", &P::fallEffectWeap);
    t.Field("aSource", &P::aSource);
    t.Field("waterFoam", &P::waterFoam);
    t.Field("slideButton", &P::slideButton);
    t.Field("getInventilationBt", &P::getInventilationBt);
    t.Field("getInventilationBackBt", &P::getInventilationBackBt);
    t.Field("player_Light", &P::player_Light);
    t.Field("ventlPos", &P::ventlPos);
    t.Field("ventlBackPos", &P::ventlBackPos);
    t.Field("state", &P::state);
    t.Field("controllable", &P::controllable);
    t.Field("run", &P::run);
    t.Field("onLadder", &P::onLadder);
    t.Field("velMagnitude", &P::velMagnitude);
    t.Method("SetPlayerInSafeZone", &P::SetPlayerInSafeZone);
    t.Method("IsGrounded", &P::IsGrounded);
    t.Method("MoveKeyPressed", &P::MoveKeyPressed);
    t.Method("CheckDistance", &P::CheckDistance);
    t.Method("ApplyFallingDamage", &P::ApplyFallingDamage);
    t.Method("PlayerInWater", &P::PlayerInWater);
    t.Method("PlayLadderSound", &P::PlayLadderSound);
    t.Method("SetSlideCabnetAnim", &P::SetSlideCabnetAnim);
    t.Method("GetInVentilationProne", &P::GetInVentilationProne);
    t.Method("GetBackVentilation", &P::GetBackVentilation);
}

namespace {
// About one over the square root of two: with both axes at 1, each side becomes 0.7071 and the
// combined length is 1 again, so walking diagonally is no faster than walking straight.
constexpr float kDiagonal = 0.7071f;

void SetActive(const engine::Handle<GameObject>& obj, bool on) {
    if (GameObject* o = obj.Get()) o->SetActive(on);
}

// The registry's game manager; the scene's when the registry names none.
Vrex_GameManager* GameManagerOf(ScriptManager* registry) {
    if (registry)
        if (Vrex_GameManager* gm = registry->m_GameManager.Get()) return gm;
    return Vrex_GameManager::Instance();
}

float RandomRange(float min, float max) {
    // Static, so the generator is seeded once and later calls continue the same sequence.
    static std::mt19937 generator{std::random_device{}()};
    return std::uniform_real_distribution<float>(min, max)(generator);
}
} // namespace

// ------------------------------------------------------------------ set-up

void PlayerController::Awake() {
    if (ScriptManager* registry = scriptManager.Get()) inputManager = registry->m_InputController;
    hm.Reset(GetComponent<HealthManager>());
    footsteps.Reset(GetComponent<Footsteps>());
}

void PlayerController::Start() {
    if (engine::CharacterController* cc = controller.Get()) {
        // Reaches from the middle of the capsule past its foot: a height of 2 gives 2.1. It is
        // worked out once from the starting height and does not follow later posture changes.
        rayDistance = cc->height / 2 + 1.1f;
        // Replaces whatever value the field held before. A controller slope limit of 45 gives
        // 44.8, so sliding begins just below the steepest slope the controller accepts.
        slideLimit = cc->slopeLimit - 0.2f;
    }
    for (engine::Animation* clips : {cameraAnimations.Get(), armsAnimations.Get()})
        if (clips) clips->SetWrapMode(engine::WrapMode::Loop);
    if (engine::Animation* arms = armsAnimations.Get()) arms->Stop();
    if (engine::Animation* cam = cameraAnimations.Get()) {
        // A clip missing from the animation gives no state, and its speed is then left alone.
        if (auto* s = cam->State(runAnimation)) s->speed = runAnimSpeed;
        if (auto* s = cam->State(walkAnimation)) s->speed = walkAnimSpeed;
    }
    if (ScriptManager* registry = scriptManager.Get()) switcher.Reset(registry->GetScript<ItemSwitcher>());
    gravity = baseGravity;
    // Gives the first airborne comparison the spawn point to work with.
    currentPosition = lastPosition = transform().Position();
    highestPoint = currentPosition.y;
}

// ------------------------------------------------------------------ each frame

void PlayerController::Update() {
    // Repeated each frame, so the object returns to second place among its siblings if their order
    // changes.
    transform().SetSiblingIndex(1);
    ReadKeys();
    engine::CharacterController* cc = controller.Get();
    if (!cc) return;
    velMagnitude = glm::length(cc->velocity());
    StepAxes();
    // Climbing replaces the rest of the frame: no gravity, posture keys or ordinary movement are
    // applied until onLadder is cleared.
    if (onLadder) {
        LadderUpdate();
        // Keeps a fall that began before the ladder from counting later. Someone who drops from
        // height 10, catches the ladder at 6, climbs down to 4 and lets go above a floor at 3 has
        // fallen about 1, not 7.
        highestPoint = transform().Position().y;
        run = false;
        // Makes the first frame off the ladder an airborne one, until a move reports ground
        // contact again.
        grounded = false;
        fallDistance = 0;
        CrossFadeBoth(idleAnimation, armsIdleAnimation);
        return;
    }
    if (grounded)
        GroundedStep();
    else
        AirborneStep();
    BobClips();
    PostureKeys();
    PostureShape();
    // Comes last because it uses the moveDirection built above and the capsule size just set by
    // PostureShape.
    GravityAndMove();
}

void PlayerController::LateUpdate() {
    // Runs after Update, so AirborneStep can compare the new height with that of the frame before.
    // currentPosition is refreshed only in that step; on the ground both keep the last airborne
    // position.
    lastPosition = currentPosition;
}

void PlayerController::ReadKeys() {
    InputController* input = inputManager.Get();
    // When no inputs are available, the keys read earlier stay in force.
    if (!input || !input->HasInputs()) return;
    ForwardKey = input->GetInput("Forward");
    BackwardKey = input->GetInput("Backward");
    LeftKey = input->GetInput("Left");
    RightKey = input->GetInput("Right");
    JumpKey = input->GetInput("Jump");
    RunKey = input->GetInput("Run");
    CrouchKey = input->GetInput("Crouch");
    ProneKey = input->GetInput("Prone");
    ZoomKey = input->GetInput("Zoom");
}

bool PlayerController::Held(engine::KeyCode key) const {
    // An unbound key counts as not held, so callers need no test of their own.
    return key != engine::KeyCode::None && engine::Input::GetKey(key);
}

void PlayerController::StepAxes() {
    // Losing control stops the axes at once instead of easing them out.
    if (!controllable) {
        inputX = inputY = 0;
        diagonalFactor = 1;
        return;
    }
    // While walkStarted is set, one rate serves both pressing and releasing; before that, speeding
    // up and slowing down have their own rates.
    auto rate = [&](bool held) {
        return walkStarted ? directionChangeSpeed : (held ? startWalkSpeed : stopWalkSpeed);
    };
    // Forward wins over backward, left over right.
    if (Held(ForwardKey))
        inputY = InputHelper::GetKeyAxis(Axis::In, inputY, true, rate(true));
    else if (inputY > 0)
        inputY = InputHelper::GetKeyAxis(Axis::In, inputY, false, rate(false));
    else if (Held(BackwardKey))
        inputY = InputHelper::GetKeyAxis(Axis::Out, inputY, true, rate(true));
    else if (inputY < 0)
        inputY = InputHelper::GetKeyAxis(Axis::Out, inputY, false, rate(false));

    // Same scheme as above, with left as the negative side.
    if (Held(LeftKey))
        inputX = InputHelper::GetKeyAxis(Axis::Out, inputX, true, rate(true));
    else if (inputX < 0)
        inputX = InputHelper::GetKeyAxis(Axis::Out, inputX, false, rate(false));
    else if (Held(RightKey))
        inputX = InputHelper::GetKeyAxis(Axis::In, inputX, true, rate(true));
    else if (inputX > 0)
        inputX = InputHelper::GetKeyAxis(Axis::In, inputX, false, rate(false));

    if (std::abs(inputX) >= 1 || std::abs(inputY) >= 1) {
        walkStarted = true;
        AskTutorial(2);
    }
    // Must follow the test above, since it can undo it: at inputX 0 and inputY 1 the flag is set
    // and cleared in the same frame, while at 0.4 and 1 it survives into the next.
    if (inputX == 0 || inputY == 0) walkStarted = false;
    diagonalFactor = (inputX == 0 || inputY == 0) ? 1.0f : kDiagonal;
}

// Callers keep no record of having asked, so the same step may be passed on many frames in a row
// while its condition holds. Without a tutorial manager nothing happens.
void PlayerController::AskTutorial(int step) {
    if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->NextTutorial(step, 1.5f);
}

bool PlayerController::InWater() const {
    // A player without a Footsteps component is treated as being on dry land.
    const Footsteps* steps = footsteps.Get();
    return steps && steps->inWater;
}

void PlayerController::LadderUpdate() {
    // Normalizing a vector of zero length would divide by zero, so a missing climb direction
    // counts as no climb and only the lateral part moves the player.
    Vector3 direction = glm::length(climbDirection) < 0.00001f ? Vector3(0) : glm::normalize(climbDirection);
    lateralMove = transform().TransformDirection(Vector3(inputX, 0, inputY));
    // Looking down reverses the climb. With a threshold of -0.4, a view whose forward y is -0.7
    // gives -1, so the forward key leads down the ladder; with no main camera the sign stays 1.
    float sign = 1;
    if (engine::Camera* view = Brackwell::Utility::Tools::MainCamera())
        sign = view->transform().Forward().y > climbDownThreshold ? 1.0f : -1.0f;
    ladderMovement = (direction * inputY * sign + lateralMove) * climbSpeed * engine::Time::DeltaTime();
    // The controller is not tested here or in the other steps of the frame, because Update returns
    // early without one. ladderMovement already contains the frame time.
    controller->Move(ladderMovement);
    engine::AudioSource* source = aSource.Get();
    // A climbing sound needs the forward axis at its full value, a source that is not already
    // playing and the pause set by PlayLadderSound to be over.
    if (inputY == 1 && (!source || !source->IsPlaying()) && engine::Time::GameTime() >= playTime)
        PlayLadderSound();
    if (Held(JumpKey)) {
        Log::Info("jump");
        // The player is still inside the ladder volume at this moment. These flags stop
        // OnTriggerStay from attaching them again; OnTriggerExit resets both, which makes the
        // ladder usable once more.
        useLadder = false;
        ladderJump = true;
        onLadder = false;
    }
}

// The order matters: SlopeStep and RunDecision set sliding and run, which MovementStep then uses,
// and LandingStep closes a fall before new movement is built.
void PlayerController::GroundedStep() {
    gravity = baseGravity;
    SlopeStep();
    if (canRun && state == 0) RunDecision();
    LandingStep();
    MovementStep();
}

void PlayerController::SlopeStep() {
    engine::RaycastHit down;
    // A ray that hits nothing leaves sliding and hit as they were.
    if (!engine::Physics::Raycast(transform().Position(), -engine::Up(), down, rayDistance)) return;
    // The dot product of two unit vectors can round to slightly more than 1, where acos gives no
    // number; the clamp prevents that. A normal with a y of 0.7071 comes out at about 45 degrees,
    // which slides at a limit of 44.8.
    float angle = glm::degrees(std::acos(std::clamp(glm::dot(down.normal, engine::Up()), -1.0f, 1.0f)));
    sliding = angle > slideLimit;
    hit = down;
}

void PlayerController::RunDecision() {
    // Running needs the forward key as well, so there is no sprint sideways or backward.
    // GroundedStep asks only when standing; the other postures clear run in MovementStep.
    run = Held(RunKey) && Held(ForwardKey) && !Held(ZoomKey) && !InWater() && controllable;
    if (run) AskTutorial(3);
}

void PlayerController::LandingStep() {
    // falling is raised by AirborneStep, so the landing is handled once per fall, on the first
    // grounded frame.
    if (!falling) return;
    falling = false;
    // Measured from the highest point to the position in the last airborne frame. With a threshold
    // of 4, a drop of 5 does damage, a drop of 2 brings only the sound and a small jolt, and 0.1
    // or less passes unnoticed.
    fallDistance = highestPoint - currentPosition.y;
    if (fallDistance > fallingDamageThreshold) {
        ApplyFallingDamage(fallDistance);
    } else if (fallDistance > 0.1f && fallDistance < fallingDamageThreshold) {
        if (state != 2)
            if (Footsteps* steps = footsteps.Get()) steps->StartCoroutine(steps->JumpLand());
        StartCoroutine(FallEffectRoutine(Vector3(7, RandomRange(-1, 1), 0), 0.15f));
    }
}

void PlayerController::MovementStep() {
    if (sliding) {
        Vector3 n = hit.normal;
        // Flipping the normal's y points it down the slope, and removing the part along the normal
        // lays it on the surface. For a normal of (0.6, 0.8, 0) the dot product is -0.28, which
        // gives (0.768, -0.576, 0) and, at unit length, (0.8, -0.6, 0).
        Vector3 downhill(n.x, -n.y, n.z);
        downhill -= n * glm::dot(downhill, n);
        float length = glm::length(downhill);
        // A level surface leaves nothing after the projection, so the division is avoided and the
        // player is pushed straight down.
        moveDirection = length > 1e-6f ? downhill / length * slideSpeed : Vector3(0, -slideSpeed, 0);
        // Each slide lasts one frame and has to be confirmed by the next ray. Leaving here also
        // skips JumpStep, so there is no jumping off a slide.
        sliding = false;
        return;
    }
    // The first match wins: posture beats running, and zooming, which walks at crouch speed, beats
    // water.
    if (state == 2) {
        speed = proneSpeed;
        run = false;
    } else if (state == 1) {
        speed = crouchSpeed;
        run = false;
    } else if (run) {
        speed = runSpeed;
    } else if (Held(ZoomKey)) {
        speed = crouchSpeed;
    } else if (InWater()) {
        speed = inWaterSpeed;
    } else {
        speed = walkSpeed;
    }
    // The negative y presses the player onto the ground, so the move keeps reporting contact below
    // on bumps and gentle descents. It is scaled by speed too: a factor of 0.75 at speed 4 gives
    // -3.
    moveDirection = transform().TransformDirection(
                        Vector3(diagonalFactor * inputX, -antiBumpFactor, diagonalFactor * inputY)) *
                    speed;
    // Has to follow the assignment above, because a jump overwrites its y.
    JumpStep();
}

void PlayerController::JumpStep() {
    if (!controllable) return;
    if (!Held(JumpKey)) {
        // Counts grounded frames with the key released, not seconds. Holding the key through a
        // landing therefore does not jump again; it must first be let go for antiBunnyHopFactor
        // frames.
        ++jumpTimer;
        return;
    }
    if (jumpTimer < antiBunnyHopFactor) return;
    AskTutorial(4);
    jumpTimer = 0;
    if (state == 0) {
        // Only a standing player leaves the ground. When crouched or prone the same key stands the
        // player up, provided there is enough room above.
        moveDirection.y = InWater() ? inWaterJumpSpeed : jumpSpeed;
    } else if (CheckDistance() > 1.6f) {
        SetPosture(0);
        StartCoroutine(AntiSpamRoutine());
    }
}

void PlayerController::AirborneStep() {
    currentPosition = transform().Position();
    // The peak is taken at take-off and follows the player upward. A jump from height 0 that rises
    // to 1.2 and ends at -2 thus counts as a fall of 3.2; while sinking, the peak stays fixed.
    if (currentPosition.y > lastPosition.y || !falling) {
        highestPoint = currentPosition.y;
        falling = true;
    }
    // Steering replaces the horizontal part only, so the jump or fall continues unchanged. It uses
    // the speed last chosen on the ground; without air control the take-off direction is kept.
    if (airControl) {
        Vector3 steer(inputX * speed, 0, inputY * speed);
        Vector3 world = transform().TransformDirection(steer);
        moveDirection = Vector3(world.x, moveDirection.y, world.z);
    }
}

void PlayerController::CrossFadeBoth(const std::string& camera, const std::string& arms) {
    if (engine::Animation* cam = cameraAnimations.Get()) cam->CrossFade(camera);
    if (engine::Animation* a = armsAnimations.Get()) a->CrossFade(arms);
}

void PlayerController::BobClips() {
    // grounded still holds the result of the previous move here. Leaving the ground also ends a
    // run, which is decided anew after landing.
    if (!grounded) {
        if (!shakeCamera) CrossFadeBoth(idleAnimation, armsIdleAnimation);
        run = false;
        return;
    }
    if (shakeCamera) return;
    if (run) {
        // Speeds between the two limits request no new clip, so the current one carries on and
        // does not flicker at the border. With a walk speed of 4 and a crouch speed of 2, a runner
        // at 3 keeps the clip already playing.
        if (velMagnitude > walkSpeed)
            CrossFadeBoth(runAnimation, armsRunAnimation);
        else if (velMagnitude < crouchSpeed)
            CrossFadeBoth(idleAnimation, armsIdleAnimation);
        return;
    }
    if (velMagnitude > crouchSpeed) {
        // Matches the arms to the real pace: moving at 4 with adjustAnimSpeed 8 plays their walk
        // clip at half speed.
        if (engine::Animation* a = armsAnimations.Get())
            if (auto* walk = a->State(armsWalkAnimation)) walk->speed = velMagnitude / adjustAnimSpeed;
        CrossFadeBoth(walkAnimation, armsWalkAnimation);
    } else if (velMagnitude < crouchSpeed) {
        CrossFadeBoth(idleAnimation, armsIdleAnimation);
    }
}

void PlayerController::PostureKeys() {
    // antiSpam holds back further posture changes for spamWaitTime after a key press.
    if (InWater() || !controllable || antiSpam) return;
    if (CrouchKey != engine::KeyCode::None && engine::Input::GetKeyDown(CrouchKey)) {
        Log::Info("  Crouch Button Pressed");
        float headroom = CheckDistance();
        if (state != 1) {
            Log::Info(fmt::format(" check distance  {}", headroom));
            if (headroom > 0.6f) {
                Log::Info("  in Check Distance   ");
                SetPosture(1);
                AskTutorial(5);
            }
        } else {
            Log::Info("  State > 0");
            if (headroom > 0.6f) {
                Log::Info("  chekc dis");
                SetPosture(0);
            }
        }
        // Started even when the headroom was too small, so a refused press has to wait as well.
        StartCoroutine(AntiSpamRoutine());
    }
    if (ProneKey != engine::KeyCode::None && engine::Input::GetKeyDown(ProneKey)) {
        if (state != 2) {
            Log::Info("pron");
            SetPosture(2);
        } else if (CheckDistance() > 1.6f) {
            SetPosture(0);
        }
        StartCoroutine(AntiSpamRoutine());
    }
}

void PlayerController::SetPosture(int posture) {
    // Only records the number; PostureShape applies the capsule and camera heights when Update
    // next reaches it.
    state = posture;
}

// The capsule takes its new size at once, while the camera glides to its height over several
// frames. The fall threshold changes along with it, and LandingStep uses it from the next frame
// on.
void PlayerController::PostureShape() {
    engine::CharacterController* cc = controller.Get();
    float camTarget = camNormalHeight;
    if (state == 0) {
        cc->height = playerNormalHeight;
        cc->center = normalCenter;
        fallingDamageThreshold = standFallTreshold;
    } else if (state == 1) {
        cc->height = playerCrouchHeight;
        cc->center = crouchCenter;
        fallingDamageThreshold = crouchFallTreshold;
        camTarget = camCrouchHeight;
    } else {
        cc->height = playerProneHeight;
        cc->center = proneCenter;
        fallingDamageThreshold = crouchFallTreshold;
        camTarget = camProneHeight;
    }
    GameObject* holder = cameraGO.Get();
    if (!holder) return;
    Vector3 local = holder->transform().LocalPosition();
    // The clamp keeps a long frame from carrying the camera past its target. At a frame time of
    // 0.02 and a speed of 5 the blend is 0.1, so a camera at 1.0 heading for 0.5 moves to 0.95.
    float blend =
        std::clamp(engine::Time::DeltaTime() * static_cast<float>(stateTransitionSpeed), 0.0f, 1.0f);
    float blended = local.y + (camTarget - local.y) * blend;
    // Standing snaps once at or above its height, prone once at or below; crouch always blends.
    if (state == 0 && local.y >= camTarget) blended = camTarget;
    if (state == 2 && local.y <= camTarget) blended = camTarget;
    holder->transform().SetLocalPosition(Vector3(local.x, blended, local.z));
}

void PlayerController::GravityAndMove() {
    float dt = engine::Time::DeltaTime();
    // Frame time enters twice, here to turn gravity into a change of speed and below to turn speed
    // into distance. The pull builds up only in the air, since MovementStep sets y afresh on each
    // grounded frame.
    moveDirection.y -= gravity * dt;
    int flags = controller->Move(moveDirection * dt);
    grounded = (flags & engine::CollisionFlags::Below) != 0;
}

// ------------------------------------------------------------------ queries

void PlayerController::SetPlayerInSafeZone(bool status) {
    Constants::isPlayerInSafeZone = status;
}

bool PlayerController::IsGrounded() {
    engine::CharacterController* cc = controller.Get();
    bool touching = false;
    if (cc) {
        // Places a sphere just under the capsule's foot: with a height of 2, a centre at 0 and an
        // offset of 0.1 it sits 1.1 below the player's position.
        Vector3 centre =
            transform().Position() + cc->center - Vector3(0, cc->height / 2 + groundCheckOffset, 0);
        touching = !engine::Physics::OverlapSphere(centre, groundCheckRadius, checkDistanceMask).empty();
    }
    // Either sign of contact is enough, so the answer can be true while the last move reported
    // nothing below.
    bool result = touching || grounded;
    Log::Info(result ? "Return TRUE // GROUNDED" : "Return FALSE // GROUNDED");
    return result;
}

bool PlayerController::MoveKeyPressed() const {
    return Held(ForwardKey) || Held(BackwardKey) || Held(LeftKey) || Held(RightKey);
}

// Casts a sphere with the capsule's radius upward from the foot, so the result is measured from
// the bottom of the capsule and not from the head. With nothing in reach it returns 3, which
// passes both the 0.6 and the 1.6 tests of its callers.
float PlayerController::CheckDistance() const {
    const engine::CharacterController* cc = controller.Get();
    if (!cc) return 3;
    Vector3 bottom = transform().Position() + cc->center - Vector3(0, cc->height / 2, 0);
    engine::RaycastHit above;
    if (engine::Physics::SphereCast(bottom, cc->radius, transform().Up(), above, 10, checkDistanceMask))
        return above.distance;
    return 3;
}

// ------------------------------------------------------------------ falls and landings

void PlayerController::ApplyFallingDamage(float distance) {
    // Damage grows in proportion to the distance: a multiplier of 10 and a fall of 5 give 50. The
    // threshold is tested in LandingStep, so a direct call does damage for whatever distance it is
    // given.
    if (HealthManager* health = hm.Get()) health->ApplyDamage(fallDamageMultiplier * distance, -1);
    if (state != 2)
        if (Footsteps* steps = footsteps.Get()) steps->StartCoroutine(steps->JumpLand());
    StartCoroutine(FallEffectRoutine(Vector3(12, RandomRange(-2, 2), 0), 0.1f));
}

engine::Routine PlayerController::FallEffectRoutine(Vector3 tilt, float duration) {
    engine::Transform* view = fallEffect.Get();
    engine::Transform* weapon = fallEffectWeap.Get();
    // The rotations are captured once as fixed starting points. Slerping from the current rotation
    // instead would make the pace depend on the frame rate. Where a transform is missing, the
    // identity stands in.
    engine::Quaternion s = view ? view->LocalRotation() : engine::Quaternion(1, 0, 0, 0);
    engine::Quaternion sw = weapon ? weapon->LocalRotation() : engine::Quaternion(1, 0, 0, 0);
    engine::Quaternion e = s * engine::EulerToQuaternion(tilt);
    float t = 0;
    while (t < 1) {
        // The first step comes without waiting, and the cap makes the last one land exactly on the
        // target. A duration of 0.15 at 0.05 per frame takes about three steps.
        t = std::min(1.0f, t + engine::Time::DeltaTime() / duration);
        // Re-read each frame: either transform may go while the jolt runs.
        if (engine::Transform* v = fallEffect.Get()) v->SetLocalRotation(glm::slerp(s, e, t));
        if (engine::Transform* w = fallEffectWeap.Get()) w->SetLocalRotation(glm::slerp(sw, e, t));
        if (t >= 1) break;
        co_await engine::WaitForNextFrame();
    }
}

// Shared by the crouch and prone keys and by the jump key when it makes the player stand up.
engine::Routine PlayerController::AntiSpamRoutine() {
    antiSpam = true;
    co_await engine::WaitForSeconds(spamWaitTime);
    antiSpam = false;
}

// ------------------------------------------------------------------ water, ladder sound, pushes

void PlayerController::PlayerInWater(float top) {
    Vector3 p = transform().Position();
    Vector3 at(p.x, top, p.z);
    // The foam is created on the first call and then moved along at the water's height, so
    // repeated calls do not pile up new objects while the emitter exists.
    if (!emiter) {
        GameObject* foam = waterFoam.Get();
        if (!foam) return;
        GameObject* made = engine::Instantiate(*foam, at, transform().Rotation());
        emiter.Reset(made ? made->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr);
        if (!emiter) return;
    }
    emiter->transform().SetPosition(at);
}

void PlayerController::PlayLadderSound() {
    if (Footsteps* steps = footsteps.Get()) steps->PlayLadderSound();
    // LadderUpdate makes no further sound before this time: at 10 seconds with a climbRate of 0.5,
    // the next may come at 10.5.
    playTime = engine::Time::GameTime() + climbRate;
}

void PlayerController::OnControllerColliderHit(const engine::ControllerColliderHit& contact) {
    engine::CharacterController* cc = controller.Get();
    // Contact from below alone means the player is standing on the object, which must not be
    // shoved away by walking on it.
    if (cc && cc->collisionFlags == engine::CollisionFlags::Below) return;
    engine::Rigidbody* body = contact.rigidbody();
    if (!body || body->isKinematic) return;
    // Sets the velocity instead of adding to it, so pushing for longer does not speed the body up
    // further. The vertical part is set to zero.
    body->SetVelocity(Vector3(contact.moveDirection.x * pushSpeed, 0, contact.moveDirection.z * pushSpeed));
}

// ------------------------------------------------------------------ trigger volumes

void PlayerController::OnTriggerEnter(engine::Collider& other) {
    GameObject& volume = other.gameObject();
    if (volume.CompareTag("slideCabnet")) {
        // Remembered for SetSlideCabnetAnim, which the button shown here relies on; leaving the
        // volume forgets it again.
        slideCabnetAnim.Reset(volume.GetComponent<engine::Animator>());
        SetActive(slideButton, true);
    }
    if (volume.CompareTag("playerLightOn")) SetActive(player_Light, true);
    if (volume.CompareTag("getInVent")) SetActive(getInventilationBt, true);
    if (volume.CompareTag("getInVentBack")) SetActive(getInventilationBackBt, true);
    // Matches the text anywhere in the object's name, so numbered copies count too.
    if (volume.Name().find("small Mirrows") != std::string::npos)
        if (HealthManager* health = hm.Get()) health->ApplyDamage(100, -1);
    if (volume.CompareTag("HideIn")) {
        Log::Info(" Hide  In ");
        if (Vrex_GameManager* gm = GameManagerOf(scriptManager.Get())) {
            SetActive(gm->HideInCubboards_Bt, true);
            gm->trrigerCubboard_Obj.Reset(&volume);
        }
    }
}

void PlayerController::OnTriggerStay(engine::Collider& other) {
    GameObject& volume = other.gameObject();
    // Tested for as long as the player stays inside and not just on entry. After a jump off the
    // ladder, the two flags keep this closed until the volume has been left.
    if (volume.CompareTag("Ladder") && useLadder && !ladderJump) {
        if (ItemSwitcher* items = switcher.Get()) items->FreeHands(true);
        onLadder = true;
    }
    if (volume.CompareTag("playerLightOff")) SetActive(player_Light, false);
}

void PlayerController::OnTriggerExit(engine::Collider& other) {
    GameObject& volume = other.gameObject();
    if (volume.CompareTag("Ladder")) {
        if (ItemSwitcher* items = switcher.Get()) items->FreeHands(false);
        // Covers climbing off the end as well as jumping: the hands are given back and the ladder
        // is ready for the next visit.
        onLadder = false;
        useLadder = true;
        ladderJump = false;
    }
    if (volume.CompareTag("slideCabnet")) {
        SetActive(slideButton, false);
        slideCabnetAnim.Reset(nullptr);
    }
    if (volume.CompareTag("getInVent")) SetActive(getInventilationBt, false);
    if (volume.CompareTag("getInVentBack")) SetActive(getInventilationBackBt, false);
    if (volume.CompareTag("HideIn"))
        if (Vrex_GameManager* gm = GameManagerOf(scriptManager.Get()))
            SetActive(gm->HideInCubboards_Bt, false);
}

// ------------------------------------------------------------------ HUD buttons

void PlayerController::SetSlideCabnetAnim() {
    // Does nothing once the player has left the cabinet's volume, because the handle is then
    // empty.
    if (engine::Animator* cabinet = slideCabnetAnim.Get()) cabinet->SetEnabled(true);
}

void PlayerController::GetInVentilationProne() {
    StartCoroutine(VentilationRoutine(ventlPos));
}

void PlayerController::GetBackVentilation() {
    StartCoroutine(VentilationRoutine(ventlBackPos));
}

// The target is taken by value, so the coroutine keeps its own copy across the wait.
engine::Routine PlayerController::VentilationRoutine(TransformRef target) {
    if (Vrex_GameManager* gm = GameManagerOf(scriptManager.Get()))
        if (GameObject* fade = gm->fade_Obj.Get()) fade->Restart();
    // Gives the fade one second before the player is moved.
    co_await engine::WaitForSeconds(1);
    if (engine::Transform* arrival = target.Get()) transform().SetPosition(arrival->Position());
    // Applied even when there is no target to move to, so the player ends up prone either way.
    SetPosture(2);
}
