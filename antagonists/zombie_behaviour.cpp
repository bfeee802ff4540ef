/*
 * Drives an antagonist from Update: it finds the scene's pieces, refreshes the field of view,
 * looks for the player and then takes a walk, chase or lost-player step. The steps set animator
 * flags and the agent's goal, while OnAnimatorMove lets either the root motion or the agent move
 * the body, as rootPosition says. Pauses, turns, noises and interactions are coroutines that share
 * flags with Update, such as patrol, turn, isAttracted, isInteracting and pathComplete. A routine
 * stopped early does not clear its flags, so whoever stops it has to.
 */
#include "antagonists/zombie_behaviour.h"
#include "antagonists/npc_animations_setting_handler.h"
#include "antagonists/npc_intraction.h"
#include "antagonists/throwable_ability.h"

#include "antagonists/npc_health.h"
#include "antagonists/patrol_point.h"
#include "antagonists/safe_area_road.h"
#include "antagonists/waypoint_group.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/constants.h"
#include "player/health_manager.h"
#include "player/player_controller.h"
#include "world/impact_effect.h"

#include <algorithm>
#include <array>
#include <cmath>

using engine::Vector3;
using State = ZombieBehaviour::npcStates;
using Kind = ZombieBehaviour::NpcType;

// SetAnimatorState looks these names up for its log line and falls back to the bare number when a
// value has none.
[[maybe_unused]] static const bool npcStateNames = engine::RegisterEnum<ZombieBehaviour::npcStates>({
    {"Patrol", State::Patrol},
    {"Walk", State::Walk},
    {"Run", State::Run},
    {"Attack", State::Attack},
    {"sit", State::sit},
    {"eat", State::eat},
    {"sleep", State::sleep},
    {"stun", State::stun},
    {"laugh", State::laugh},
    {"freeze", State::freeze},
    {"shock", State::shock},
    {"fart", State::fart},
});

[[maybe_unused]] static const bool npcTypeNames = engine::RegisterEnum<ZombieBehaviour::NpcType>({
    {"Dog", Kind::Dog},
    {"Hagwen", Kind::Hagwen},
    {"Brumlok", Kind::Brumlok},
    {"Bull", Kind::Bull},
    {"Pig", Kind::Pig},
});

VREX_REFLECT(ZombieBehaviour) {
    t.Base<engine::Behaviour>();
    t.Field("findPlayer", &ZombieBehaviour::findPlayer);
    t.Field("CurrentNpcState", &ZombieBehaviour::CurrentNpcState);
    t.Field("DetectionComplete", &ZombieBehaviour::DetectionComplete);
    t.Field("alertSound", &ZombieBehaviour::alertSound);
    t.Field("npcTYpe", &ZombieBehaviour::npcTYpe);
    t.Field("_Animator", &ZombieBehaviour::_Animator);
    t.Field("searchMask", &ZombieBehaviour::searchMask);
    t.Field("attractionMask", &ZombieBehaviour::attractionMask);
    t.Field("attackPoint", &ZombieBehaviour::attackPoint);
    t.Field("Waypoints", &ZombieBehaviour::Waypoints);
    t.Field("NPCHead", &ZombieBehaviour::NPCHead);
    t.Field("FOVAngleRunning", &ZombieBehaviour::FOVAngleRunning);
    t.Field("FOVAngleStanding", &ZombieBehaviour::FOVAngleStanding);
    t.Field("FOVAnglecCrouching", &ZombieBehaviour::FOVAnglecCrouching);
    t.Field("FOVAngleProning", &ZombieBehaviour::FOVAngleProning);
    t.Field("attackColliderHeight", &ZombieBehaviour::attackColliderHeight);
    t.Field("smoothLookAt", &ZombieBehaviour::smoothLookAt);
    t.Field("smoothStopAgent", &ZombieBehaviour::smoothStopAgent);
    t.Field("enableLookAt", &ZombieBehaviour::enableLookAt);
    t.Field("intelligence", &ZombieBehaviour::intelligence);
    t.Field("patrolTime", &ZombieBehaviour::patrolTime);
    t.Field("patrolPointTime", &ZombieBehaviour::patrolPointTime);
    t.Field("walkSpeed", &ZombieBehaviour::walkSpeed);
    t.Field("runSpeed", &ZombieBehaviour::runSpeed);
    t.Field("turnStateCutTime", &ZombieBehaviour::turnStateCutTime);
    t.Field("walkInPlace", &ZombieBehaviour::walkInPlace);
    t.Field("randomPatrol", &ZombieBehaviour::randomPatrol);
    t.Field("waypointPatrol", &ZombieBehaviour::waypointPatrol);
    t.Field("enableGizmos", &ZombieBehaviour::enableGizmos);
    t.Field("AttackDamage", &ZombieBehaviour::AttackDamage);
    t.Field("stoppingDistance", &ZombieBehaviour::stoppingDistance);
    t.Field("changeStateDistance", &ZombieBehaviour::changeStateDistance);
    t.Field("seeDistance", &ZombieBehaviour::seeDistance);
    t.Field("chaseDistance", &ZombieBehaviour::chaseDistance);
    t.Field("chaseAttackDistance", &ZombieBehaviour::chaseAttackDistance);
    t.Field("attackDistance", &ZombieBehaviour::attackDistance);
    t.Field("attractionDistance", &ZombieBehaviour::attractionDistance);
    t.Field("patrolPointDetect", &ZombieBehaviour::patrolPointDetect);
    t.Field("AttackSound", &ZombieBehaviour::AttackSound);
    t.Field("isAttracted", &ZombieBehaviour::isAttracted);
    t.Field("isDead", &ZombieBehaviour::isDead);
    t.Field("playerChased", &ZombieBehaviour::playerChased);
    t.Field("patrol", &ZombieBehaviour::patrol);
    t.Field("isInteracting", &ZombieBehaviour::isInteracting);
    t.Field("turn", &ZombieBehaviour::turn);
    t.Field("waypoint", &ZombieBehaviour::waypoint);
    t.Field("EatingItemPosition", &ZombieBehaviour::EatingItemPosition);
    t.Field("stopingDistanceOffset", &ZombieBehaviour::stopingDistanceOffset);
    t.Field("evillCam", &ZombieBehaviour::evillCam);
    t.Field("stunEffect", &ZombieBehaviour::stunEffect);
    t.Field("fartEffect", &ZombieBehaviour::fartEffect);
    t.Field("LastSoundObject", &ZombieBehaviour::LastSoundObject);
    t.Method("AttackPlayer", &ZombieBehaviour::AttackPlayer);
    t.Method("AttackPlayerDog", &ZombieBehaviour::AttackPlayerDog);
    // AttackPlayer and PatrolPointSequence pass "AudioPlayed" and "ResetNpcThrowInteraction" to
    // Invoke as strings, so a method renamed here has to be renamed there too.
    t.Method("AudioPlayed", &ZombieBehaviour::AudioPlayed);
    t.Method("StateMachine", &ZombieBehaviour::StateMachine);
    t.Method("StartPatroling", &ZombieBehaviour::StartPatroling);
    t.Method("StopInteractingMethod", &ZombieBehaviour::StopInteractingMethod);
    t.Method("WakeFromSleep", &ZombieBehaviour::WakeFromSleep);
    t.Method("CanInteract", &ZombieBehaviour::CanInteract);
    t.Method("ResetNpcThrowInteraction", &ZombieBehaviour::ResetNpcThrowInteraction);
    t.Routine("Patrol", &ZombieBehaviour::Patrol);
    t.Routine("TurnAngle", &ZombieBehaviour::TurnAngle);
    t.Routine("PatrolPointSequence", &ZombieBehaviour::PatrolPointSequence);
    t.Routine("StopInteracting", &ZombieBehaviour::StopInteracting);
}

namespace {

// Indexed by the numeric value of npcStates, so the order has to follow the enum. Entries 4
// (isSitting) to 11 (isFarting) are the interactions, which Interaction() and the clearing loop in
// SetAnimatorState pick out by number.
constexpr std::array<const char*, 12> kStateBools{"Patrol",     "isWalking", "isRunning",  "isAttacking",
                                                  "isSitting",  "isEating",  "isSleeping", "isStunned",
                                                  "isLaughing", "isFrozen",  "isShocked",  "isFarting"};

// Compares the squared length, so the cut lies at a length of about 0.00001. Update and
// LostPlayerStep take a zero vector to mean that no position is set.
bool IsZero(const Vector3& v) {
    return glm::dot(v, v) < 9.9999994e-11f;
}

bool Interaction(State s) {
    int i = static_cast<int>(s);
    return i >= 4 && i <= 11;
}

// Halves go to the even neighbour (1.5 and 2.5 both give 2).
int RoundHalfEven(float v) {
    return static_cast<int>(std::nearbyint(v));
}

} // namespace

// ---- lifecycle

void ZombieBehaviour::Awake() {
    // Serves until UpdateFieldOfView first has a player controller to read.
    FOVAngle = FOVAngleStanding;
    _agent.Reset(GetComponent<engine::NavMeshAgent>());
    npcHealth.Reset(GetComponent<NPCHealth>());
    FindScenePieces();
}

// The player, his camera and the patrol points may come into the scene after the antagonist
// (scenes built piece by piece, a player respawned); looked for again while missing.
void ZombieBehaviour::FindScenePieces() {
    // One empty handle renews both, so that the controller and the body belong to the same player.
    if (!playerController || !playerObject) {
        if (auto* pc = engine::FindObjectOfType<PlayerController>()) {
            playerController.Reset(pc);
            playerObject.Reset(&pc->gameObject());
        }
    }
    if (!PlayerCam)
        if (engine::Camera* view = engine::Camera::Main()) PlayerCam.Reset(&view->gameObject());
    // The search ends with the first non-empty result. The handles are kept for good, which is why
    // users of the list test each one before reading it.
    if (patrolPoints.empty())
        for (auto* p : engine::FindObjectsOfType<PatrolPoint>())
            patrolPoints.emplace_back(p);
}

void ZombieBehaviour::OnEnable() {
    engine::Log::Info(gameObject().Name());
    // The sleep mark is used up here: clearing it lifts the block in Blocked(), and a wait of 0
    // leads through StopInteracting straight into PatrolPointSequence.
    if (Constants::isHagwenSleep && npcTYpe == Kind::Hagwen) {
        Constants::isHagwenSleep = false;
        WakeFromSleep(0);
    }
}

void ZombieBehaviour::Start() {
    FindScenePieces();
    if (auto* agent = _agent.Get()) {
        agent->stoppingDistance = stoppingDistance;
        // The root motion moves the body at first, in step with rootPosition below; OnAnimatorMove
        // sets this anew from rootPosition.
        agent->updatePosition = false;
        agent->updateRotation = true;
        agent->isStopped = false;
    }
    rootPosition = true;
}

// Null when there is no player or he has no HealthManager, so callers test the result before use.
HealthManager* ZombieBehaviour::PlayerHealth() const {
    auto* player = playerObject.Get();
    return player ? player->GetComponent<HealthManager>() : nullptr;
}

// Sensing comes before deciding: the field of view, playerDead and playerHeadPos are read by
// SearchForPlayer further down and have to be fresh by then. Without a player the whole frame is
// skipped, the route included.
void ZombieBehaviour::Update() {
    FindScenePieces();
    auto* player = playerObject.Get();
    if (!player) return;
    Vector3 here = transform().Position();
    Vector3 playerPos = player->transform().Position();
    float d = glm::distance(here, playerPos);
    UpdateFieldOfView(d);
    HealthManager* health = PlayerHealth();
    playerDead = health && health->isDead;
    // Kept for TurnAngle, which takes its waiting time from this length.
    if (auto* animator = _Animator.Get()) stateLength = animator->GetCurrentAnimatorStateInfo(0).length;
    // The line of sight ends at the camera's height above the player's place; without a camera it
    // ends at the player's own position.
    float eyeHeight = PlayerCam ? PlayerCam->transform().Position().y : playerPos.y;
    playerHeadPos = Vector3(playerPos.x, eyeHeight, playerPos.z);
    if (auto* agent = _agent.Get()) {
        // Draws the agent's simulated position a tenth of the way back to the body, so a gap of 1
        // becomes 0.9. Otherwise the agent could run ahead of a body moved by root motion, and
        // PathCompleted, which measures from the simulated position, would report an arrival too
        // early.
        agent->SetNextPosition(here + 0.9f * (agent->nextPosition() - here));
        // Without an animator nothing takes the root motion, so the agent moves the body
        // rather than leaving it standing where it was placed.
        if (!_Animator) agent->updatePosition = true;
    }
    // The tracking above goes on for a dead antagonist; the decisions below do not. The load mark
    // keeps them off while OnLoad has the state half filled in.
    if (!npcHealth || isDead || load) return;

    npcHeadPos = here + NPCHead;
    // A player found by an antagonist that may not chase him is passed by on its route; it
    // would otherwise stand where it saw him for as long as he stays in view.
    bool found = SearchForPlayer(d) && findPlayer;
    if (!found) {
        // A chase that has just ended comes first, so the antagonist still goes to where it last
        // saw the player. The route goes on only when no pause (patrol) and no interaction is
        // running.
        if (playerChased)
            LostPlayerStep();
        else if (!patrol && !isInteracting)
            WalkStep();
        // Placed after the steps so that it overrides the rootPosition they set: TurnAngle
        // switches the agent's rotation off, so the turn has to come from the root motion.
        if (turn) rootPosition = true;
    } else {
        ChaseStep();
    }
    // Intelligence opens the senses one by one: at 0 it goes by sight, 1 adds Hagwen's reaction to
    // damage and the patrol points in LostPlayerStep, 2 adds noises.
    if (intelligence <= 0) return;

    NPCHealth* body = npcHealth.Get();
    if (body->damageTaken && !isAttracted && !Constants::isPlayerInSafeZone && !Constants::isHagwenSleep &&
        npcTYpe == Kind::Hagwen && !Constants::isSafeFromHagwen) {
        AttractZombie(player->transform().Position());
        // Sends WalkStep down its attracted branch: once the turn is over it starts a Patrol of
        // seven seconds, and the end of that routine clears the mark again.
        isAttracted = true;
    }
    if (intelligence < 2 || isAttracted) return;

    Vector3 noise{0, 0, 0};
    // The source is read once and let go, so one noise gives one reaction. While the antagonist is
    // attracted this point is not reached and the handle waits.
    if (auto* source = LastSoundObject.Get()) {
        noise = source->transform().Position();
        LastSoundObject.Reset();
    }
    if (!IsZero(noise)) {
        SoundAttract(noise);
        isAttracted = true;
        // Has to follow SoundAttract, which sets patrol to false. Held true, it keeps WalkStep
        // from starting its own pause while SoundAttractSequence is still running; that sequence
        // clears it at its end.
        patrol = true;
    }
}

// Close to a player who is not prone the field opens to 360, and how close depends on how he
// moves. At distance 9 a running player is inside the limit of 10 and gets 360, while a standing
// one is past the limit of 8 and gets FOVAngleStanding. A state other than 0, 1 or 2 leaves the
// last angle in place.
void ZombieBehaviour::UpdateFieldOfView(float d) {
    auto* pc = playerController.Get();
    if (!pc) return;
    int state = pc->state;
    bool run = pc->run;
    if (state == 2)
        FOVAngle = FOVAngleProning;
    else if (state == 1)
        FOVAngle = d < 2 ? 360 : FOVAnglecCrouching;
    else if (state == 0 && run)
        FOVAngle = d < 10 ? 360 : FOVAngleRunning;
    else if (state == 0)
        FOVAngle = d < 8 ? 360 : FOVAngleStanding;
}

// After a chase the agent is still bound for the last destination ChaseStep gave it, so this
// returns early until it gets there. Clearing playerChased on arrival hands the next frames to
// WalkStep, unless patrol has been set for the search.
void ZombieBehaviour::LostPlayerStep() {
    // Of several triggered points the last in the list counts, and its position is kept after the
    // trigger is left.
    for (auto& handle : patrolPoints)
        if (auto* p = handle.Get(); p && p->InTrigger) patrolPointPos = p->transform().Position();
    // The chase brakes the agent once the player is within reach; lost from there, short of
    // the arrival distance, it would stand chasing nothing for good. It walks the last steps.
    if (auto* agent = _agent.Get(); agent && agent->isStopped && !isInteracting) agent->isStopped = false;
    if (!PathCompleted()) return;
    // The distance is taken from where the player was last seen to the patrol point; where the
    // antagonist stands plays no part.
    if (intelligence >= 1 && !IsZero(patrolPointPos) &&
        glm::distance(lastPlayerPos, patrolPointPos) <= patrolPointDetect) {
        engine::Log::Info("Setting Destination to Patrol Point");
        patrol = true;
        rootPosition = true;
        // Comes before the new sequence starts: a Patrol still waiting would otherwise set patrol
        // to false in the middle of it and let WalkStep in.
        StopAllCoroutines();
        StartCoroutine(PatrolPointSequence());
        for (auto& handle : patrolPoints)
            if (auto* p = handle.Get()) p->zombieInTrigger = false;
    }
    playerChased = false;
    isAttracted = false;
}

// Called every frame while nothing else has a claim on the antagonist. When attracted it waits for
// the turn to finish and then stands for seven seconds; otherwise it walks, and WaypointSequence
// does nothing until the current point is reached.
void ZombieBehaviour::WalkStep() {
    if (!isAttracted) {
        disablePending = false;
        playerChased = false;
        rootPosition = !walkInPlace;
        if (auto* agent = _agent.Get()) agent->speed = walkSpeed;
        // Set before WaypointSequence, which replaces it with Patrol when there is no route to
        // walk.
        SetAnimatorState(State::Walk, true, true);
        WaypointSequence();
    } else if (!turn && !isTurning) {
        StartCoroutine(Patrol(7));
    }
}

// Needs a live player: Update has returned before this point if there is none, so the pointer is
// not tested here.
void ZombieBehaviour::ChaseStep() {
    auto* player = playerObject.Get();
    Vector3 playerPos = player->transform().Position();
    lastPlayerPos = playerPos;
    SetNewDestination(playerPos);
    rootPosition = false;
    if (auto* agent = _agent.Get()) agent->speed = runSpeed;
    // The chase sets its flags without clearing the others, so those left from walking are cleared
    // here, once for each chase. WalkStep arms this again.
    if (!disablePending) {
        DisablePendingAnimations();
        disablePending = true;
    }
    HealthManager* health = PlayerHealth();
    float d = glm::distance(transform().Position(), playerPos);
    if (d <= attackDistance && !(health && health->isDead)) {
        engine::Log::Info("Came Here to attack ");
        SetAnimatorState(State::Attack, true, false);
        lookAt = enableLookAt;
    } else {
        SetAnimatorState(State::Attack, false, false);
        lookAt = false;
    }
    // The two distances are tested separately. With attackDistance 2 and chaseAttackDistance 3, a
    // player at 4 is run after, at 2.5 the agent brakes and stands without attacking, and at 1.5
    // it brakes and attacks.
    SetAnimatorState(State::Run, d >= chaseAttackDistance, false);
    // SetAnimatorState stores the state even when the value is false, so after this call
    // CurrentNpcState is Patrol whichever flags are on.
    SetAnimatorState(State::Patrol, d < chaseAttackDistance, false);
    // Has to come after SetNewDestination, which releases the agent each frame and would undo the
    // braking.
    StopAgent(d < chaseAttackDistance);
    switch (npcTYpe) {
    case Kind::Dog:
        SafeAreaRoad::allowDogSafe = false;
        break;
    case Kind::Brumlok:
        SafeAreaRoad::allowBrumlokSafe = false;
        break;
    default:
        SafeAreaRoad::allowHagwenSafe = false;
        break;
    }
    playerChased = true;
    goLastPos = false;
}

// ---- perception

bool ZombieBehaviour::Blocked() const {
    return playerDead || Constants::isPlayerInSafeZone ||
           (Constants::isHagwenSleep && npcTYpe == Kind::Hagwen) ||
           (Constants::isSafeFromHagwen && npcTYpe == Kind::Hagwen) ||
           (Constants::isSafeFromBrumlok && npcTYpe == Kind::Brumlok) ||
           (Constants::isSafeFromDog && npcTYpe == Kind::Dog);
}

bool ZombieBehaviour::SearchForPlayer(float distance) {
    auto* alert = alertSound.Get();
    int state = static_cast<int>(CurrentNpcState);
    // Eating (5) and the states from stunned (7) to farting (11) make the antagonist blind;
    // sitting (4) and sleeping (6) do not by themselves. Dropping playerChased keeps it from going
    // on to the last place it saw the player.
    if (Blocked() || state == 5 || (state >= 7 && state <= 11)) {
        playerChased = false;
        isBlocked = true;
        if (alert) alert->Stop();
        return false;
    }
    // With the alarm on, Hagwen finds the player at any distance and through walls. The test
    // stands after Blocked(), so a refuge still holds.
    if (Constants::isAlarmOn && npcTYpe == Kind::Hagwen) return true;
    if (distance <= seeDistance && isDetected(distance)) {
        engine::RaycastHit hit;
        // Nothing on the line means he is seen. Otherwise the first thing hit has to carry the
        // Player tag; triggers count as hits too, so a trigger volume in searchMask can hide him.
        if (!engine::Physics::Linecast(npcHeadPos, playerHeadPos, hit, searchMask,
                                       engine::QueryTriggerInteraction::Collide)) {
            if (alert && !alert->IsPlaying()) alert->Play();
            isBlocked = true;
            return true;
        }
        if (hit.collider() && hit.collider()->gameObject().CompareTag("Player")) {
            isBlocked = false;
            if (alert) alert->Stop();
            return true;
        }
    }
    if (alert) alert->Stop();
    return false;
}

// Once a chase is on, the player is kept by distance alone, so he does not shake the antagonist
// off by stepping out of its view. The caller has already limited the distance to seeDistance, so
// a larger chaseDistance adds nothing.
bool ZombieBehaviour::isDetected(float distance) const {
    if (InFieldOfView()) return true;
    return playerChased && distance <= chaseDistance;
}

// Linear in the cosine, not in the angle: a field of 180 reaches 90 degrees off the nose, and
// straight behind is never in view, not even in the 360 bands.
bool ZombieBehaviour::InFieldOfView() const {
    auto* player = playerObject.Get();
    if (!player) return false;
    Vector3 toPlayer = player->transform().Position() - transform().Position();
    float length = glm::length(toPlayer);
    // A player on the very same spot gives a zero direction and so a cosine of 0, which counts as
    // in view for fields of 180 and more.
    Vector3 u = length <= 1e-5f ? Vector3(0, 0, 0) : toPlayer / length;
    float cosine = glm::dot(transform().Forward(), u);
    // With a field of 120 the left side may reach 60, so the cosine may fall to 1/3, about 70
    // degrees off the nose. The cap keeps the right side just below 180, the value for a player
    // straight behind.
    return (1 - cosine) * 90 <= std::min(FOVAngle, 359.9999f) / 2;
}

// ---- animator flags and movement

void ZombieBehaviour::SetAnimatorState(State state, bool value, bool clearOthers) {
    // The clearing passes come first and the wanted flag is set last, or they would wipe it again.
    // Without an animator the state and the interaction mark are still kept up.
    auto* animator = _Animator.Get();
    if (clearOthers && animator) {
        for (const char* name : kStateBools)
            animator->SetBool(name, false);
        animator->SetBool("isCoughing", false);
    }
    // A state below 4 ends a running interaction, whatever clearOthers says. Code that walks as
    // part of an interaction therefore has to set isInteracting again afterwards, as
    // GoToInteractionPoint does.
    if (!Interaction(state) && isInteracting) {
        isInteracting = false;
        if (animator) {
            for (int i = 4; i <= 11; ++i)
                animator->SetBool(kStateBools[i], false);
            animator->SetBool("isCoughing", false);
        }
        engine::Log::Info("npcstate " + engine::TypeRegistry::Get()
                                            .EnumName(typeid(State), static_cast<int>(state))
                                            .value_or(std::to_string(static_cast<int>(state))));
    }
    if (animator) animator->SetBool(kStateBools[static_cast<int>(state)], value);
    CurrentNpcState = state;
}

// Touches the animator alone: unlike SetAnimatorState it leaves CurrentNpcState and isInteracting
// as they are.
void ZombieBehaviour::DisablePendingAnimations() {
    if (auto* animator = _Animator.Get())
        for (const char* name : {"Patrol", "isRunning", "isWalking", "isAttacking"})
            animator->SetBool(name, false);
}

void ZombieBehaviour::StopAgent(bool stop) {
    auto* agent = _agent.Get();
    if (!agent) return;
    // During an interaction the agent is switched off altogether and the argument is not looked
    // at; SetNewDestination switches it on again for the next walk.
    if (isInteracting) {
        agent->SetEnabled(false);
        return;
    }
    agent->SetEnabled(true);
    if (stop) {
        // The velocity fades over several frames: with a frame of 0.02 s and smoothStopAgent 2, t
        // is 0.4 and 40 percent is lost in that frame. The clamp keeps a long frame from reversing
        // the motion.
        float t = std::clamp(engine::Time::DeltaTime() * smoothStopAgent * 10, 0.0f, 1.0f);
        agent->SetVelocity(glm::mix(agent->velocity(), Vector3(0, 0, 0), t));
    }
    agent->isStopped = stop;
}

// Undoes whatever held the agent before: an interaction may have disabled it, a chase braked it
// and a turn taken its rotation. Resetting pathComplete makes PathCompleted measure again for the
// new goal.
void ZombieBehaviour::SetNewDestination(const Vector3& p) {
    auto* agent = _agent.Get();
    if (!agent) return;
    if (!agent->Enabled()) agent->SetEnabled(true);
    pathComplete = false;
    agent->isStopped = false;
    agent->updateRotation = true;
    agent->SetDestination(p);
}

void ZombieBehaviour::WalkToDestination(const Vector3& p) {
    pathComplete = false;
    lookAt = false;
    // With walkInPlace the clip does not travel, so the agent has to carry the body; otherwise the
    // clip's root motion does.
    rootPosition = !walkInPlace;
    SetNewDestination(p);
    if (auto* agent = _agent.Get()) agent->speed = walkSpeed;
    // Walk is not an interaction, so this call also ends one that is running.
    SetAnimatorState(State::Walk, true, true);
}

void ZombieBehaviour::RunToDestination(const Vector3& p) {
    // A run is carried by the agent, whatever walkInPlace says.
    rootPosition = false;
    if (auto* agent = _agent.Get()) agent->speed = runSpeed;
    SetNewDestination(p);
    SetAnimatorState(State::Run, true, true);
}

// The agent's simulated position is the one compared. An agent without a path (never given
// one, or one it could not reach) counts as arrived, so that the route moves on instead of
// leaving the antagonist walking on the spot.
namespace {
// A chase's destination is where the player's body stood, about a metre above the floor the
// agent walks on; measured through the air, an antagonist braked beside that spot would never
// count as there and would stand chasing nothing. Arrival is measured across the floor.
float FloorDistance(const Vector3& a, const Vector3& b) {
    return glm::length(Vector3(a.x - b.x, 0, a.z - b.z));
}
} // namespace

// The answer is latched: once true it stays true until a new destination resets pathComplete. With
// a stoppingDistance of 1, arrival is at 1.5 across the floor.
bool ZombieBehaviour::PathCompleted() {
    if (pathComplete) return true;
    auto* agent = _agent.Get();
    if (!agent || !agent->hasPath() ||
        FloorDistance(agent->destination(), agent->nextPosition()) <= agent->stoppingDistance + 0.5f) {
        pathComplete = true;
        return true;
    }
    return false;
}

// Reads 0 for an agent that stands still, so a wait for nearness also ends when the agent has been
// stopped short of its target.
float ZombieBehaviour::DistanceTo(const Vector3& p) const {
    auto* agent = _agent.Get();
    if (!agent || IsZero(agent->velocity())) return 0;
    return glm::distance(transform().Position(), p);
}

// ---- root motion

void ZombieBehaviour::OnAnimatorMove() {
    auto* animator = _Animator.Get();
    auto* agent = _agent.Get();
    // The body has one driver at a time: with root motion on, the agent must not write the
    // position as well, or the two would pull against each other.
    if (agent) agent->updatePosition = !rootPosition;
    if (!animator) return;
    if (rootPosition) {
        Vector3 root = animator->RootPosition();
        // The clip moves the body across the floor, but the height comes from the agent, so the
        // body follows the ground on slopes and steps.
        float y = agent ? agent->nextPosition().y : root.y;
        transform().SetPosition(Vector3(root.x, y, root.z));
        transform().SetRotation(animator->RootRotation());
    } else if (lookAt) {
        auto* player = playerObject.Get();
        if (!player) return;
        Vector3 to = player->transform().Position() - transform().Position();
        // Standing exactly on the player gives no direction, and normalizing a zero vector would
        // yield no usable rotation.
        if (IsZero(to)) return;
        engine::Quaternion facing = glm::quatLookAtLH(glm::normalize(to), Vector3(0, 1, 0));
        engine::Quaternion r = glm::slerp(transform().Rotation(), facing,
                                          std::clamp(engine::Time::DeltaTime() * smoothLookAt, 0.0f, 1.0f));
        // Without x and z only the turn about the vertical axis is left, so the body does not tip
        // towards a player above or below. What remains is no longer of unit length and is
        // normalized; if almost nothing is left, the old rotation stays.
        r.x = 0;
        r.z = 0;
        if (glm::length(r) > 1e-6f) transform().SetRotation(glm::normalize(r));
    }
}

// ---- attack events

bool ZombieBehaviour::AttackSweepHitsPlayer() const {
    // Asked again at the moment of the blow, since the player may have died or reached a refuge
    // after the attack began.
    if (Blocked()) return false;
    auto* player = playerObject.Get();
    if (!player) return false;
    Vector3 here = transform().Position();
    Vector3 origin;
    float radius;
    if (auto* point = attackPoint.Get()) {
        origin = point->Position();
        radius = 5;
    } else {
        auto* capsule = GetComponent<engine::CapsuleCollider>();
        float half = capsule ? capsule->height / 2 : 0;
        origin = Vector3(here.x, here.y + half, here.z - 0.35f);
        radius = attackColliderHeight;
    }
    // The sweep reaches as far as an attack can: one without an end would hit a player
    // straight ahead at any distance, through the walls between.
    float reach = attackDistance + radius;
    auto hits = engine::Physics::SphereCastAll(origin, radius, transform().Forward(), reach,
                                               engine::Physics::DefaultRaycastLayers);
    // The collider has to sit on the player's own object; one on a child object does not count.
    for (const auto& hit : hits)
        if (hit.collider() && &hit.collider()->gameObject() == player) return true;
    // Adds what already lies within the sphere at the starting point, so a player pressed against
    // the antagonist is hit whatever the sweep reports of colliders it starts in.
    for (auto* c : engine::Physics::OverlapSphere(origin, radius, engine::Physics::DefaultRaycastLayers))
        if (&c->gameObject() == player) return true;
    return false;
}

void ZombieBehaviour::AttackPlayer() {
    if (AttackSweepHitsPlayer()) {
        // The bounds are sorted, so they may be given either way round, and nextafter brings the
        // upper one into the half-open range: 10 to 20 can give 20 itself.
        float lo = std::min(AttackDamage.x, AttackDamage.y), hi = std::max(AttackDamage.x, AttackDamage.y);
        float damage = std::uniform_real_distribution<float>(lo, std::nextafter(hi, hi + 1))(random);
        int killer = npcTYpe == Kind::Hagwen ? 0 : npcTYpe == Kind::Brumlok ? 1 : -1;
        if (HealthManager* health = PlayerHealth()) {
            // Set before the damage, so that the camera is in place should this blow kill.
            health->killCamEvill = evillCam;
            health->ApplyDamage(damage, killer);
        }
    }
    // The sound plays for a miss as well. The flag rests it for three seconds, until AudioPlayed
    // clears it, so quick blows do not pile sounds up.
    if (!isaudioPlayed) {
        PlayAttackSound();
        isaudioPlayed = true;
        Invoke("AudioPlayed", 3);
    }
}

// Deals no damage here: it makes a noise through ImpactEffect, if there is one, and plays the
// attack sound at each call, without the rest AttackPlayer keeps.
void ZombieBehaviour::AttackPlayerDog() {
    if (auto* noise = GetComponent<ImpactEffect>()) noise->AttractNPC(400);
    PlayAttackSound();
}

void ZombieBehaviour::PlayAttackSound() {
    if (AttackSound.empty()) return;
    int pick = rand.Range(0, static_cast<int>(AttackSound.size()));
    // Tested again, so that the pick stays inside the list whether or not Range includes its upper
    // bound.
    if (pick < 0 || pick >= static_cast<int>(AttackSound.size())) return;
    if (auto* clip = AttackSound[pick].Get())
        engine::AudioSource::PlayClipAtPoint(clip, transform().Position());
}

void ZombieBehaviour::AudioPlayed() {
    isaudioPlayed = false;
}

// Switches between dead (false) and alive (true). isDead stops Update before its decisions, and
// the animator, agent and capsule change with it so that no part goes on alone.
void ZombieBehaviour::StateMachine(bool enabled) {
    isDead = !enabled;
    if (auto* animator = _Animator.Get()) animator->SetEnabled(enabled);
    if (auto* agent = _agent.Get()) agent->isStopped = !enabled;
    if (auto* capsule = GetComponent<engine::CapsuleCollider>()) capsule->SetEnabled(enabled);
    if (!enabled)
        if (auto* alert = alertSound.Get()) alert->Stop();
}

// ---- save record

namespace {

engine::Json SaveVector(const Vector3& v) {
    return engine::Json{{"x", v.x}, {"y", v.y}, {"z", v.z}};
}

// Writes the result only when all three axes are finite numbers: a record with a good x and y but
// a bad z changes nothing.
bool ReadVector(const engine::Json& data, const char* key, Vector3& out) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_object()) return false;
    Vector3 v;
    const char* axes[] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i) {
        auto a = it->find(axes[i]);
        if (a == it->end() || !a->is_number() || !std::isfinite(a->get<float>())) return false;
        v[i] = a->get<float>();
    }
    out = v;
    return true;
}

bool ReadBool(const engine::Json& data, const char* key, bool& out) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_boolean()) return false;
    out = it->get<bool>();
    return true;
}

bool ReadInt(const engine::Json& data, const char* key, int& out) {
    auto it = data.find(key);
    if (it == data.end() || !it->is_number_integer()) return false;
    // Read wide and checked before narrowing, so 3000000000 is refused and does not wrap to a
    // negative number.
    long long v = it->get<long long>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

} // namespace

// The keys are read back by name in OnLoad and have to be changed in both places. Running routines
// are not in the record, so OnLoad works out from the flags whether a walk was under way.
std::optional<engine::Json> ZombieBehaviour::OnSave() {
    auto* body = npcHealth.Get();
    return engine::Json{
        {"position", SaveVector(transform().LocalPosition())},
        {"patrolPointPos", SaveVector(patrolPointPos)},
        {"lastSeenPos", SaveVector(lastPlayerPos)},
        {"rotation", transform().LocalEulerAngles().y},
        {"isDead", isDead},
        {"npcHealth", body ? body->Health : 0},
        {"isAttracted", isAttracted},
        {"path", waypoint},
        {"patrolPending", patrolPending},
        {"patrol", patrol},
        {"playerChased", playerChased},
        {"turn", turn},
    };
}

// Every value is checked before it is used; a missing or bad one keeps what the antagonist
// has and is logged, and the rest still loads. `turn` is read but a turn routine is not
// restarted by a load, so it is not kept: with `isAttracted` it would hold the antagonist
// still until it next saw the player.
void ZombieBehaviour::OnLoad(const engine::Json& data) {
    // Holds off Update's decisions. Every way out of this method has to clear it again, or the
    // antagonist would stand idle for good.
    load = true;
    std::string where = gameObject().Name();
    auto bad = [&](const char* key) {
        engine::Log::ErrorF("Save record of {}: \"{}\" is missing or out of range", where, key);
    };
    if (!data.is_object()) {
        engine::Log::ErrorF("Save record of {} is not a table; its start state is kept", where);
        load = false;
        return;
    }
    bool dead = false;
    if (!ReadBool(data, "isDead", dead)) bad("isDead");
    bool savedPatrol = false;
    if (!ReadBool(data, "patrol", savedPatrol)) bad("patrol");
    if (!ReadBool(data, "patrolPending", patrolPending)) bad("patrolPending");
    if (!ReadBool(data, "playerChased", playerChased)) bad("playerChased");
    bool savedTurn = false;
    if (!ReadBool(data, "turn", savedTurn)) bad("turn");
    // Checked before the rest, as nothing more needs restoring for an antagonist that is removed.
    // A missing flag leaves dead at false, so a damaged record does not remove one.
    if (dead) {
        engine::Destroy(engine::Handle<engine::GameObject>(&gameObject()));
        load = false;
        return;
    }
    Vector3 v;
    if (ReadVector(data, "position", v))
        transform().SetLocalPosition(v);
    else
        bad("position");
    auto rotation = data.find("rotation");
    if (rotation != data.end() && rotation->is_number() && std::isfinite(rotation->get<float>())) {
        Vector3 e = transform().EulerAngles();
        transform().SetEulerAngles(Vector3(e.x, rotation->get<float>(), e.z));
    } else {
        bad("rotation");
    }
    int health = 0;
    if (auto* body = npcHealth.Get()) {
        if (ReadInt(data, "npcHealth", health) && health >= 0)
            body->Health = health;
        else
            bad("npcHealth");
    }
    if (ReadVector(data, "patrolPointPos", v))
        patrolPointPos = v;
    else
        bad("patrolPointPos");
    if (ReadVector(data, "lastSeenPos", v))
        lastPlayerPos = v;
    else
        bad("lastSeenPos");
    if (!ReadBool(data, "isAttracted", isAttracted)) bad("isAttracted");
    int path = 0;
    auto* group = Waypoints.Get();
    int count = group ? static_cast<int>(group->Waypoints.size()) : 0;
    // With four points, 0 to 3 are accepted and 4 is refused. The lower bound of 1 on the count
    // lets index 0 through without complaint when there is no route.
    if (ReadInt(data, "path", path) && path >= 0 && path < std::max(count, 1))
        waypoint = path;
    else {
        bad("path");
        waypoint = 0;
    }
    turn = false;
    // Left set, it would make the next TurnAngle skip its set-up and play no turn.
    isTurning = false;
    // The agent still stands where the scene placed the body and has no path: its first steps
    // would head from there and turn the body away, and a route without pauses would take its
    // next point at once. It is put where the body now is, as its driver, so that the walk
    // below is not taken for a jump and dropped; then it is sent on to the point it was
    // walking to.
    if (auto* agent = _agent.Get(); agent && agent->isOnNavMesh()) {
        agent->updatePosition = true;
        // The agent's own place is on the mesh, baseOffset below the body: a body at height 1.5
        // with an offset of 1 is warped to 0.5.
        agent->Warp(transform().Position() - Vector3(0, agent->baseOffset, 0));
    }
    // WaypointSequence sets patrolPending when it sends the antagonist to a point, and Patrol sets
    // patrol once the pause there begins; pending without patrol therefore means it was on its
    // way. On a route without pauses, patrol being off is enough.
    bool walking = waypointPatrol ? patrolPending && !savedPatrol : !savedPatrol;
    if (walking && count > 0 && !isAttracted && !playerChased) WalkToDestination(WaypointPosition(waypoint));
    load = false;
}

// ---- route

Vector3 ZombieBehaviour::WaypointPosition(int index) {
    auto* group = Waypoints.Get();
    if (!group || group->Waypoints.empty()) return transform().Position();
    if (index < 0 || index >= static_cast<int>(group->Waypoints.size())) index = 0;
    auto* point = group->Waypoints[index].Get();
    return point ? point->Position() : transform().Position();
}

// A route swapped for a shorter one wraps to its start rather than stepping past its end.
int ZombieBehaviour::NextWaypoint() {
    auto* group = Waypoints.Get();
    int count = group ? static_cast<int>(group->Waypoints.size()) : 0;
    if (count == 0) return waypoint = 0;
    // In order, a route of four points goes from 1 to 2 and from 3 back to 0. The random pick
    // covers the whole route and may give the current point again.
    if (randomPatrol && count > 1)
        waypoint = rand.Range(0, count);
    else
        waypoint = waypoint + 1 >= count || waypoint < 0 ? 0 : waypoint + 1;
    return waypoint;
}

void ZombieBehaviour::WaypointSequence() {
    if (!PathCompleted()) return;
    auto* group = Waypoints.Get();
    if (!group || group->Waypoints.empty()) {
        // No route: it stands and looks around rather than walking on the spot.
        SetAnimatorState(State::Patrol, true, true);
        return;
    }
    if (!waypointPatrol) {
        WalkToDestination(WaypointPosition(NextWaypoint()));
    } else if (patrolPending) {
        float lo = std::min(patrolTime.x, patrolTime.y), hi = std::max(patrolTime.x, patrolTime.y);
        float pause = std::uniform_real_distribution<float>(lo, std::nextafter(hi, hi + 1))(random);
        StartCoroutine(Patrol(RoundHalfEven(pause)));
        patrolPending = true;
    } else {
        WalkToDestination(WaypointPosition(NextWaypoint()));
        patrolPending = true;
    }
}

// Stands for the given time; patrol keeps WalkStep away meanwhile. The end clears isAttracted too,
// because WalkStep also uses this routine to finish an attraction.
engine::Routine ZombieBehaviour::Patrol(int seconds) {
    SetAnimatorState(State::Patrol, true, true);
    patrol = true;
    co_await engine::WaitForSeconds(static_cast<float>(seconds));
    patrol = false;
    patrolPending = false;
    isAttracted = false;
}

// ---- turning and noises

void ZombieBehaviour::StartTurn(const Vector3& target) {
    // The target is taken into the antagonist's own frame, so 0 is straight ahead and positive is
    // to the right: a local (1, 0, 1) gives 45 degrees and (-1, 0, 0) gives -90.
    Vector3 local = transform().InverseTransformPoint(target);
    float angle = static_cast<float>(RoundHalfEven(std::atan2(local.x, local.z) * 57.29578f));
    StartCoroutine(TurnAngle(angle));
}

engine::Routine ZombieBehaviour::TurnAngle(float angle) {
    // A call made during another turn does not set the trigger a second time.
    if (!isTurning) {
        turn = true;
        // The agent must not steer the body while the clip turns it; the next SetNewDestination
        // gives the rotation back.
        if (auto* agent = _agent.Get()) agent->updateRotation = false;
        DisablePendingAnimations();
        if (auto* animator = _Animator.Get()) {
            animator->SetFloat("Angle", angle);
            animator->SetTrigger("Turn");
        }
        isTurning = true;
    }
    // A turn of 30 degrees clears its flags at once, one of 90 waits first: with a state length of
    // 1.5 and a cut of 0.25, for 1.25 seconds.
    if (angle >= 45 || angle <= -45) co_await engine::WaitForSeconds(stateLength - turnStateCutTime);
    turn = false;
    isTurning = false;
}

void ZombieBehaviour::AttractZombie(const Vector3& target) {
    StartTurn(target);
    // Cleared so that one hit starts one turn and not a new one later on.
    if (auto* body = npcHealth.Get()) body->damageTaken = false;
}

float ZombieBehaviour::RandomAngle(int from, int to) {
    // Also guards the distributions below, which need their lower bound no higher than the upper.
    if (to <= from) return static_cast<float>(from);
    bool left = std::uniform_int_distribution<int>(-1, 0)(random) == -1;
    // For 90 to 180, half of the draws give -180 to -91 and the other half 90 to 179.
    if (left) return static_cast<float>(std::uniform_int_distribution<int>(-to, -from - 1)(random));
    return static_cast<float>(std::uniform_int_distribution<int>(from, to - 1)(random));
}

// A noise may cut an interaction short; its end step then never runs, so the mark it would
// have cleared is cleared here, or abilities and thrown items would skip this antagonist for
// good. The effect objects stay shown until a later interaction end, as they always have.
void ZombieBehaviour::SoundAttract(const Vector3& target) {
    patrol = false;
    isAttracted = true;
    patrolPending = false;
    // Has to stand before the two starts below, which it would stop as well.
    StopAllCoroutines();
    DetectionComplete = false;
    // Stopped routines leave their flags; a turn cut short would otherwise hold the next one.
    isTurning = false;
    // The turn starts first, because the sequence begins by waiting for turn to be false.
    StartTurn(target);
    StartCoroutine(SoundAttractSequence(target));
}

// Takes the target by value: the routine runs on over many frames, long after the caller's vector
// may be gone.
engine::Routine ZombieBehaviour::SoundAttractSequence(Vector3 target) {
    co_await engine::WaitUntil([this] { return !turn; });
    if (DistanceTo(target) >= 3)
        RunToDestination(target);
    else
        WalkToDestination(target);
    // The agent gets its first step before the arrival test: DistanceTo reads 0 while the agent
    // stands, and a test made at once would end the walk before it began.
    co_await engine::WaitForNextFrame();
    // Ends when the agent is within changeStateDistance, or when it has come to a stand, since
    // DistanceTo then reads 0.
    co_await engine::WaitUntil([this, target] { return DistanceTo(target) <= changeStateDistance; });
    SetAnimatorState(State::Patrol, true, true);
    co_await engine::WaitForSeconds(4);
    StartCoroutine(TurnAngle(RandomAngle(90, 180)));
    co_await engine::WaitUntil([this] { return !turn; });
    SetAnimatorState(State::Patrol, true, true);
    co_await engine::WaitForSeconds(4);
    // Cleared together to give the route back to WalkStep: patrol or isAttracted left on would
    // keep it from walking on, and patrolPending would make it begin with a pause.
    patrol = false;
    isAttracted = false;
    patrolPending = false;
}

// ---- patrol-point search and interactions

engine::Routine ZombieBehaviour::PatrolPointSequence() {
    engine::Log::Info("starting petrol");
    isInteracting = false;
    pathComplete = false;
    SetAnimatorState(State::Patrol, true, true);
    co_await engine::WaitForSeconds(1);
    engine::Log::Info("---detectioncomplete = FALSE");
    DetectionComplete = false;
    // The older call is dropped first, so that one reset is pending, two seconds after the latest
    // sequence got this far.
    CancelInvoke("ResetNpcThrowInteraction");
    Invoke("ResetNpcThrowInteraction", 2);
    WalkToDestination(WaypointPosition(NextWaypoint()));
    co_await engine::WaitUntil([this] { return PathCompleted(); });
    SetAnimatorState(State::Patrol, true, true);
    co_await engine::WaitForSeconds(patrolPointTime);
    patrol = false;
}

void ZombieBehaviour::StartPatroling() {
    StartCoroutine(PatrolPointSequence());
}

void ZombieBehaviour::ResetNpcThrowInteraction() {
    // Until the tutorial is complete, canThrow is left as it is.
    if (!Constants::IsTutorialComplete()) return;
    if (ThrowableAbility* thrower = ThrowableAbility::instance.Get()) thrower->canThrow = true;
}

void ZombieBehaviour::StartInteracting(State state, float time, engine::Transform* pose,
                                       engine::GameObject* food) {
    // Set before StopAgent is called, which then switches the agent off at once and does not brake
    // it slowly.
    isInteracting = true;
    DetectionComplete = true;
    engine::Log::Info("+++detectioncomplete = TRUE");
    switch (state) {
    case State::sit:
    case State::sleep:
        StopAgent(true);
        // The agent is off by now, so it does not pull the body out of the pose again.
        if (pose) transform().SetPositionAndRotation(pose->Position(), pose->Rotation());
        break;
    case State::eat:
        // Eating begins with a walk to the food, so it leaves here: its animator flag and its end
        // are set by the routine once the food is reached.
        StartCoroutine(GoToInteractionPoint(time, engine::Handle<engine::Transform>(pose),
                                            engine::Handle<engine::GameObject>(food), State::eat));
        return;
    case State::stun:
        engine::Log::Info("Interacting for State = STUN");
        if (auto* e = stunEffect.Get()) e->SetActive(true);
        StopAgent(true);
        break;
    case State::laugh:
        engine::Log::Info("Interacting for State = LAUGH");
        StopAgent(true);
        break;
    case State::freeze:
        engine::Log::Info("Interacting for State = FREEEZ");
        StopAgent(true);
        break;
    case State::shock:
        engine::Log::Info("Interacting for State = SHOCK");
        StopAgent(true);
        break;
    case State::fart:
        engine::Log::Info("Interacting for State = FART");
        if (auto* e = fartEffect.Get()) e->SetActive(true);
        StopAgent(true);
        break;
    default:
        return;
    }
    SetAnimatorState(state, true, true);
    StartStopInteracting(time);
}

// For a walk to food: measures straight through the air, with stopingDistanceOffset as its slack,
// and sends the target again at each call, so food that moves is followed. It shares the
// pathComplete latch with the other PathCompleted.
bool ZombieBehaviour::PathCompleted(const Vector3& target) {
    if (pathComplete) return true;
    auto* agent = _agent.Get();
    if (!agent || glm::distance(agent->destination(), agent->nextPosition()) <=
                      agent->stoppingDistance + stopingDistanceOffset) {
        pathComplete = true;
        return true;
    }
    agent->SetDestination(target);
    return false;
}

engine::Routine ZombieBehaviour::GoToInteractionPoint(float time, engine::Handle<engine::Transform> pose,
                                                      engine::Handle<engine::GameObject> food, State state) {
    engine::Log::Info("Going to eatting ");
    if (!pose) co_return;
    WalkToDestination(pose->Position());
    // WalkToDestination has just ended the interaction through SetAnimatorState, so the mark and
    // the state are put back. With the state at eat, SearchForPlayer does not see the player on
    // the way there either.
    isInteracting = true;
    CurrentNpcState = state;
    while (true) {
        // The food may go away during a wait, so the handle is tested again each time the routine
        // resumes.
        if (!pose) co_return;
        if (PathCompleted(pose->Position())) {
            if (auto* agent = _agent.Get()) agent->isStopped = true;
            SetAnimatorState(State::eat, true, true);
            isInteracting = true;
            if (auto* item = pose->Parent()) {
                // Takes the food out of searches by layer or tag, so that it is not picked again
                // while it is being eaten.
                item->gameObject().SetLayer(0);
                item->gameObject().SetTag("Untagged");
            }
            co_await engine::WaitForSeconds(0.3f);
            break;
        }
        if (!pose->gameObject().ActiveInHierarchy()) {
            engine::Log::Info("walking");
            co_return;
        }
        co_await engine::WaitForSeconds(0.3f);
    }
    if (auto* shown = food.Get()) {
        engine::GameObject* copy = nullptr;
        if (auto* at = EatingItemPosition.Get())
            copy = engine::Instantiate(*shown, at->transform().Position(), at->transform().Rotation());
        // The object it is copied from may be inactive, and the copy would then be inactive too.
        if (copy) copy->SetActive(true);
    }
    // Cleared first, so that the eaten food going away does not send its eater back to patrol.
    if (pose)
        if (auto* item = pose->GetComponent<NPCIntraction>()) item->zombieBehaviour = {};
    if (pose)
        if (auto* item = pose->Parent())
            engine::Destroy(engine::Handle<engine::GameObject>(&item->gameObject()));
    // An end left waiting by an earlier interaction would cut the meal short.
    engine::Runtime::Current().StopRoutines(*this, "StopInteracting");
    StartStopInteracting(time);
}

// Interaction ends run under one name so that a newer end cancels every one still waiting.
void ZombieBehaviour::StartStopInteracting(float time) {
    engine::Runtime::Current().StartRoutine(*this, StopInteracting(time), "StopInteracting");
}

engine::Routine ZombieBehaviour::StopInteracting(float time) {
    engine::Log::Info(fmt::format("Waiting for StopInteracting for {} seconds", time));
    co_await engine::WaitForSeconds(time);
    engine::Log::Info("Stopping Time Ended, Starting normal Patrol");
    // Both effects are hidden without asking which one ran, since an interaction cut short may
    // have left its own showing.
    if (auto* e = stunEffect.Get()) e->SetActive(false);
    if (auto* e = fartEffect.Get()) e->SetActive(false);
    if (auto* sounds = GetComponentInChildren<NPCAnimationsSettingHandler>()) sounds->DisableFartSounds();
    StartCoroutine(PatrolPointSequence());
}

// Replaces an end that is still waiting, so the interaction lasts for the new wait, counted from
// now, whether longer or shorter than before.
void ZombieBehaviour::StopInteractingMethod(int wait) {
    engine::Runtime::Current().StopRoutines(*this, "StopInteracting");
    StartStopInteracting(static_cast<float>(wait));
}

void ZombieBehaviour::WakeFromSleep(int wait) {
    StopInteractingMethod(wait);
}

// More than a question: for items 2, 3 and 4 a yes may end the interaction in progress. A stunned
// antagonist refuses item 3, but for item 4 its stun is ended and the answer is true. Other items
// need one that is neither chasing, attracted nor interacting.
bool ZombieBehaviour::CanInteract(int item) {
    State target;
    switch (item) {
    case 2:
        target = State::eat;
        break;
    case 3:
        engine::Log::Info("Can Interact STUN");
        target = State::stun;
        break;
    case 4:
        engine::Log::Info("Can Interact FART");
        target = State::fart;
        break;
    default:
        return !playerChased && !isAttracted && !isInteracting;
    }
    if (!isInteracting) return true;
    if (CurrentNpcState == target) return false;
    StopInteractingMethod(0);
    return true;
}
