#pragma once
// The brain of one antagonist: each frame it works out how far it sees from the player's
// posture, looks for him along a line of sight, and then chases and attacks him or goes on
// with its own business (its waypoint route, a patrol-point search, a noise, an interaction).
// The timed parts of that business are waiting routines of this component.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "engine/core/reflection.h"
#include "framework/i_saveable.h"
#include "framework/random_helper.h"

#include <random>
#include <vector>

namespace engine {
class Animator;
class AudioClip;
class AudioSource;
class NavMeshAgent;
class Transform;
} // namespace engine

class HealthManager;
class NPCHealth;
class PatrolPoint;
class PlayerController;
class WaypointGroup;

class ZombieBehaviour : public engine::Behaviour, public ISaveable {
public:
    // Each state owns one bool of the animator; 4..11 are the interaction states.
    enum class npcStates { Patrol = 0, Walk, Run, Attack, sit, eat, sleep, stun, laugh, freeze, shock, fart };
    enum class NpcType { Dog = 0, Hagwen, Brumlok, Bull, Pig };

    bool findPlayer = false;
    npcStates CurrentNpcState = npcStates::Patrol;
    bool DetectionComplete = false;
    engine::Handle<engine::AudioSource> alertSound;
    engine::Handle<NPCHealth> npcHealth;
    engine::Handle<engine::NavMeshAgent> _agent;
    engine::Handle<engine::GameObject> playerObject;
    Brackwell::Helpers::RandomHelper rand;
    engine::Handle<engine::GameObject> PlayerCam;
    NpcType npcTYpe = NpcType::Dog;
    engine::Handle<engine::Animator> _Animator;
    // Every layer unless the designer says otherwise: a mask of nothing would let the line of
    // sight pass through walls, since a line that hits nothing counts as a sighting.
    int searchMask = ~0;
    int attractionMask = 0;
    std::vector<engine::Handle<PatrolPoint>> patrolPoints;
    engine::Handle<engine::Transform> attackPoint;
    engine::Handle<WaypointGroup> Waypoints;
    engine::Vector3 NPCHead{0, 0, 0};
    float FOVAngle = 180;
    float FOVAngleRunning = 220;
    float FOVAngleStanding = 180;
    float FOVAnglecCrouching = 130;
    float FOVAngleProning = 100;
    float attackColliderHeight = 0.3f;
    float smoothLookAt = 3;
    float smoothStopAgent = 2;
    bool enableLookAt = false;
    int intelligence = 0;
    engine::Vector2 patrolTime{1, 2};
    float patrolPointTime = 6;
    float walkSpeed = 0.4f;
    float runSpeed = 5.5f;
    float turnStateCutTime = 0;
    bool walkInPlace = false;
    bool randomPatrol = false;
    bool waypointPatrol = false;
    bool enableGizmos = false;
    engine::Vector2 AttackDamage{0, 0};
    float stoppingDistance = 0.6f;
    float changeStateDistance = 1;
    float seeDistance = 15;
    float chaseDistance = 4;
    float chaseAttackDistance = 1.5f;
    float attackDistance = 1.7f;
    float attractionDistance = 15;
    float patrolPointDetect = 2;
    std::vector<engine::Handle<engine::AudioClip>> AttackSound;
    bool isAttracted = false;
    bool isBlocked = false;
    bool isDead = false;
    bool lookAt = false;
    bool rootPosition = false;
    bool playerChased = false;
    bool goLastPos = false;
    bool pathComplete = false;
    bool playerDead = false;
    bool patrolPending = false;
    bool disablePending = false;
    bool isTurning = false;
    bool patrol = false;
    bool isInteracting = false;
    bool turn = false;
    bool load = false;
    int waypoint = 0;
    engine::Vector3 lastPlayerPos{0, 0, 0};
    engine::Vector3 patrolPointPos{0, 0, 0};
    engine::Vector3 playerHeadPos{0, 0, 0};
    engine::Vector3 npcHeadPos{0, 0, 0};
    engine::Handle<engine::GameObject> EatingItemPosition;
    float stopingDistanceOffset = 0.5f;
    engine::Handle<engine::GameObject> evillCam;
    engine::Handle<PlayerController> playerController;
    engine::Handle<engine::GameObject> stunEffect;
    engine::Handle<engine::GameObject> fartEffect;
    bool isaudioPlayed = false;
    // The latest noise that reached this antagonist; written by the noise sources.
    engine::Handle<engine::GameObject> LastSoundObject;

    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnAnimatorMove() override;

    // Animation events of the attack clips.
    void AttackPlayer();
    void AttackPlayerDog();
    void AudioPlayed();
    // Switched by the body's postures.
    void StateMachine(bool enabled);

    // The save handler's block of this antagonist.
    std::optional<engine::Json> OnSave() override;
    void OnLoad(const engine::Json& data) override;

    // Routes and timed behaviours.
    int NextWaypoint();
    void WaypointSequence();
    void StartTurn(const engine::Vector3& target);
    void AttractZombie(const engine::Vector3& target);
    float RandomAngle(int from, int to);
    void SoundAttract(const engine::Vector3& target);
    bool PathCompleted(const engine::Vector3& target);
    engine::Routine Patrol(int seconds);
    engine::Routine TurnAngle(float angle);
    engine::Routine SoundAttractSequence(engine::Vector3 target);
    engine::Routine PatrolPointSequence();
    engine::Routine GoToInteractionPoint(float time, engine::Handle<engine::Transform> pose,
                                         engine::Handle<engine::GameObject> food, npcStates state);
    engine::Routine StopInteracting(float time);
    void StartPatroling();
    void StartInteracting(npcStates state, float time, engine::Transform* pose, engine::GameObject* food);
    void StopInteractingMethod(int wait);
    void WakeFromSleep(int wait);
    // `item` is an interaction item's kind: chair 0, bed 1, food 2, stun 3, fart 4.
    bool CanInteract(int item);
    void ResetNpcThrowInteraction();

    // Shared with the routines and the tests.
    void SetAnimatorState(npcStates state, bool value, bool clearOthers);
    void DisablePendingAnimations();
    void StopAgent(bool stop);
    void SetNewDestination(const engine::Vector3& p);
    void WalkToDestination(const engine::Vector3& p);
    void RunToDestination(const engine::Vector3& p);
    bool PathCompleted();
    float DistanceTo(const engine::Vector3& p) const;
    bool SearchForPlayer(float distance);
    bool isDetected(float distance) const;
    bool InFieldOfView() const;
    bool AttackSweepHitsPlayer() const;

private:
    void FindScenePieces();
    void UpdateFieldOfView(float distance);
    void LostPlayerStep();
    void WalkStep();
    void ChaseStep();
    void StartStopInteracting(float time);
    bool Blocked() const;
    HealthManager* PlayerHealth() const;
    engine::Vector3 WaypointPosition(int index);
    float LayerZeroLength() const;
    void PlayAttackSound();

    float stateLength = 0; // layer 0's current state length, from the latest frame
    std::mt19937 random{std::random_device{}()};
};
