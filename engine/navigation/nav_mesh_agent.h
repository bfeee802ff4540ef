#pragma once
// An agent that walks its object along nav mesh paths. It steers toward the next corner at
// `speed`, changes velocity at most by `acceleration` per second, slows down to stop within
// `stoppingDistance` of the destination, and turns at `angularSpeed`. With position updates off it
// keeps simulating `nextPosition` without moving the object; a direct move of the object while
// position updates are on resynchronises the agent there, as a warp.
//
// `remainingDistance` is measured along the path from the agent's simulated position.
//
// Agents avoid each other as Detour's crowd does: each frame every agent's steered velocity is
// known first, then each one picks, with Detour's obstacle-avoidance sampling, the velocity
// nearest its wish that keeps it clear of its neighbours (discs of their `radius`) and of the
// walls near it, and agents that still overlap after moving are pushed apart.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_path.h"

#include <memory>

class dtLocalBoundary;

namespace engine {

class NavigationSystem;

class NavMeshAgent : public Behaviour {
public:
    NavMeshAgent();
    ~NavMeshAgent() override;

    float speed = 3.5f;
    float angularSpeed = 120; // degrees per second
    float acceleration = 8;
    float stoppingDistance = 0;
    float radius = 0.5f; // the room it keeps among other agents
    bool autoBraking = true;
    float baseOffset = 0;
    bool updatePosition = true;
    bool updateRotation = true;
    bool isStopped = false;

    bool SetDestination(const Vector3& target);
    Vector3 destination() const { return target; }
    float remainingDistance() const;
    bool pathPending() const { return false; } // paths are found at once
    bool hasPath() const { return havePath; }
    NavMeshPathStatus pathStatus() const { return status; }
    Vector3 velocity() const { return currentVelocity; }
    // The velocity for the next simulation step, in place of steering.
    void SetVelocity(const Vector3& v);
    Vector3 desiredVelocity() const { return desired; }
    Vector3 nextPosition() const { return position; }
    void SetNextPosition(const Vector3& p);
    Vector3 steeringTarget() const;
    bool Warp(const Vector3& p);
    void ResetPath();
    bool isOnNavMesh() const;
    NavMeshPath path() const;
    bool CalculatePath(const Vector3& target, NavMeshPath& out) const;

    void OnEnable() override;
    void OnDisable() override;

    // One simulation step of this agent alone, as if no other agent were near.
    void Simulate(float deltaTime);

private:
    friend class NavigationSystem;
    friend class CrowdAvoidance;
    struct Corridor;
    bool EnsureOnMesh();
    // A frame's step in parts, so that every agent's wish is known before any of them moves:
    // the steered velocity, the velocity change toward what it may take, then the move.
    bool Steer();
    void Accelerate(float deltaTime);
    void Move(float deltaTime);
    void Face(float deltaTime);
    // The nav mesh walls within `range` of the agent.
    const dtLocalBoundary& Walls(float range) const;

    NavigationSystem* registry = nullptr; // the system simulating this agent, while enabled
    std::unique_ptr<Corridor> corridor;
    Vector3 target{0, 0, 0};
    Vector3 position{0, 0, 0};
    Vector3 currentVelocity{0, 0, 0};
    Vector3 desired{0, 0, 0};
    Vector3 planned{0, 0, 0};    // the velocity it heads for this frame: `desired`, less what avoidance takes
    Vector3 stepTarget{0, 0, 0}; // where this frame's move takes it, before the corridor clamps it
    bool stepping = false;       // moved by this frame's step
    Vector3 lastWritten{0, 0, 0};
    bool velocityOverride = false;
    bool havePath = false;
    bool onMesh = false;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

} // namespace engine
