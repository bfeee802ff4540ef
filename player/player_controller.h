/*
 * Declares a mover whose private steps pass results to each other through shared fields rather
 * than arguments: key codes, smoothed axes, moveDirection, posture and the ground, fall and ladder
 * flags. Those fields are public, so other code can read or set them between frames, and the tests
 * stage a landing by writing falling and highestPoint. A new step therefore has to respect what
 * the other steps have already left in them. Values under settings are defaults that a scene or
 * start-up may replace.
 */
#pragma once
// The first-person mover of the player object: reads the bound movement keys, smooths them into
// two axes and drives the capsule character mover (walk, run, crouch, prone, jump, gravity,
// slope slides, ladders), measures falls, switches postures with headroom tests, keeps the
// camera holder at the posture's height and reacts to trigger volumes by their tags.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/input/key_code.h"
#include "engine/physics/physics.h"
#include "framework/singleton.h"

namespace engine {
// These types are only named inside handles here, so forward declarations are enough; a source
// that calls into them needs their full headers.
class Animation;
class Animator;
class AudioSource;
class CharacterController;
class ParticleSystem;
class Transform;
} // namespace engine
class Footsteps;
class HealthManager;
class InputController;
class ItemSwitcher;
class ScriptManager;

class PlayerController : public Singleton<PlayerController> {
public:
    using ObjectRef = engine::Handle<engine::GameObject>;
    using TransformRef = engine::Handle<engine::Transform>;

    // ---- settings
    float walkSpeed = 4;
    float runSpeed = 7;
    float crouchSpeed = 2;
    float proneSpeed = 1;
    // Replaces the walking speed while wading; in water running is refused and the crouch key does
    // nothing.
    float inWaterSpeed = 2;
    float inWaterJumpSpeed = 5;
    float jumpSpeed = 7;
    float climbSpeed = 1.5f;
    float climbRate = 0.5f;
    float pushSpeed = 0.2f;
    // Axis units per second: at 2, a 0.02 s frame takes an axis from 0 to 0.04, and a held key
    // needs half a second to reach 1.
    float startWalkSpeed = 2;
    float stopWalkSpeed = 2.2f;
    float directionChangeSpeed = 2;
    int stateTransitionSpeed = 3;
    float baseGravity = 24;
    // Health lost per unit of the whole fall, not just the part beyond the threshold: falling 10
    // while standing costs 50.
    float fallDamageMultiplier = 5;
    // The limit is exclusive: a fall of exactly 8 does no damage and gives no sound or jolt. A
    // drop of 6 is harmless standing but hurts crouched, where the limit is 4.
    float standFallTreshold = 8;
    float crouchFallTreshold = 4;
    // Overwritten from the mover's slope limit less 0.2, so a limit of 45 gives 44.8.
    float slideLimit = 45;
    bool airControl = false;
    float playerNormalHeight = 2;
    float playerCrouchHeight = 1.4f;
    float playerProneHeight = 0.6f;
    float camNormalHeight = 0.9f;
    float camCrouchHeight = 0.2f;
    float camProneHeight = -0.4f;
    // Each centre pairs with its height to keep the capsule's bottom at -1: 0 - 2/2, -0.3 - 1.4/2
    // and -0.7 - 0.6/2. Changing one without the other sinks or lifts the feet.
    engine::Vector3 normalCenter{0, 0, 0};
    engine::Vector3 crouchCenter{0, -0.3f, 0};
    engine::Vector3 proneCenter{0, -0.7f, 0};
    float groundCheckOffset = 0;
    float groundCheckRadius = 0;
    float slideSpeed = 8;
    float antiBumpFactor = 0.75f;
    int antiBunnyHopFactor = 1;
    // Seconds during which further posture keys are ignored: a tap 0.3 s after a change is lost,
    // one at 0.6 s counts.
    float spamWaitTime = 0.5f;
    float climbDownThreshold = -0.4f;
    bool canRun = true;
    bool shakeCamera = false;
    float adjustAnimSpeed = 7;
    float runAnimSpeed = 0;
    float walkAnimSpeed = 0;
    std::string runAnimation = "CameraRun";
    std::string walkAnimation = "CameraWalk";
    std::string idleAnimation = "CameraIdle";
    std::string armsRunAnimation = "ArmsRun";
    std::string armsWalkAnimation = "ArmsWalk";
    std::string armsIdleAnimation = "ArmsIdle";
    int checkDistanceMask = 0;

    // ---- scene references
    engine::Handle<engine::CharacterController> controller;
    engine::Handle<ScriptManager> scriptManager;
    engine::Handle<engine::Animation> cameraAnimations;
    engine::Handle<engine::Animation> armsAnimations;
    ObjectRef cameraGO;
    TransformRef fallEffect;
    TransformRef fallEffectWeap;
    engine::Handle<engine::AudioSource> aSource;
    ObjectRef waterFoam;
    ObjectRef slideButton;
    ObjectRef getInventilationBt;
    ObjectRef getInventilationBackBt;
    ObjectRef player_Light;
    TransformRef ventlPos;
    TransformRef ventlBackPos;

    // ---- found at start
    engine::Handle<InputController> inputManager;
    engine::Handle<HealthManager> hm;
    engine::Handle<Footsteps> footsteps;
    engine::Handle<ItemSwitcher> switcher;

    // ---- run-time state
    int state = 0; // 0 stand, 1 crouch, 2 prone
    bool controllable = true;
    bool grounded = false;
    bool run = false;
    // Must also clear when the ladder volume is switched off in mid-climb, with useLadder true
    // again; otherwise the player would hang there without gravity.
    bool onLadder = false;
    bool useLadder = true;
    bool ladderJump = false;
    bool sliding = false;
    bool falling = false;
    bool antiSpam = false;
    // Set by a full diagonal, with both axes at 1; walking straight leaves it clear.
    bool walkStarted = false;
    // With opposite keys held, forward beats backward here and left beats right in inputX.
    float inputY = 0;
    float inputX = 0;
    engine::Vector3 moveDirection{0, 0, 0};
    float speed = 0;
    float velMagnitude = 0;
    float gravity = 24;
    float fallingDamageThreshold = 8;
    float highestPoint = 0;
    // Drop from highestPoint to the last airborne position, so it can differ slightly from the
    // real height.
    float fallDistance = 0;
    engine::Vector3 currentPosition{0, 0, 0};
    engine::Vector3 lastPosition{0, 0, 0};
    int jumpTimer = 0;
    float playTime = 0;
    engine::Vector3 climbDirection{0, 1, 0};
    engine::Vector3 lateralMove{0, 0, 0};
    engine::Vector3 ladderMovement{0, 0, 0};
    engine::RaycastHit hit;
    float rayDistance = 0;
    engine::KeyCode ForwardKey = engine::KeyCode::None;
    engine::KeyCode BackwardKey = engine::KeyCode::None;
    engine::KeyCode LeftKey = engine::KeyCode::None;
    engine::KeyCode RightKey = engine::KeyCode::None;
    engine::KeyCode JumpKey = engine::KeyCode::None;
    engine::KeyCode RunKey = engine::KeyCode::None;
    engine::KeyCode CrouchKey = engine::KeyCode::None;
    engine::KeyCode ProneKey = engine::KeyCode::None;
    engine::KeyCode ZoomKey = engine::KeyCode::None;
    // Null until the first step in water, and null again 2 s after the first contact outside it,
    // so test the handle before use.
    engine::Handle<engine::ParticleSystem> emiter;
    engine::Handle<engine::Animator> slideCabnetAnim;

    // ---- operations
    void SetPlayerInSafeZone(bool status);
    bool IsGrounded();
    bool MoveKeyPressed() const;
    // Free height above the capsule's bottom less its radius, or 3 when nothing is overhead; the
    // posture changes that need headroom depend on it.
    float CheckDistance() const;
    void ApplyFallingDamage(float fallDistance);
    void PlayerInWater(float top);
    void PlayLadderSound();
    // HUD button actions.
    void SetSlideCabnetAnim();
    void GetInVentilationProne();
    void GetBackVentilation();

    void Awake() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnControllerColliderHit(const engine::ControllerColliderHit& contact) override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ReadKeys();
    void StepAxes();
    void LadderUpdate();
    void GroundedStep();
    void SlopeStep();
    // Running needs the forward key and a standing posture; holding zoom forces crouchSpeed even
    // with the run key down.
    void RunDecision();
    void LandingStep();
    void MovementStep();
    // A held key gives one jump and must be seen up before the next. Speed 7 against gravity 24
    // rises about 49 / 48. From a crouch or prone the key only stands the player up, given
    // headroom.
    void JumpStep();
    void AirborneStep();
    void BobClips();
    void PostureKeys();
    void PostureShape();
    void GravityAndMove();
    void CrossFadeBoth(const std::string& camera, const std::string& arms);
    void AskTutorial(int step);
    bool InWater() const;
    bool Held(engine::KeyCode key) const;
    void SetPosture(int posture);
    engine::Routine AntiSpamRoutine();
    engine::Routine FallEffectRoutine(engine::Vector3 tilt, float duration);
    engine::Routine VentilationRoutine(TransformRef target);
    // Scales both axes on a diagonal: 4 * 0.7071 on each still adds up to 4, not 5.66.
    float diagonalFactor = 1;
};
