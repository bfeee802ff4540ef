#pragma once
// An agent that walks its object along nav mesh paths. It steers toward the next corner at
// `speed`, changes velocity at most by `acceleration` per second, slows down to stop within
// `stoppingDistance` of the destination, and turns at `angularSpeed`. With position updates off it
// keeps simulating `nextPosition` without moving the object; a direct move of the object while
// position updates are on resynchronises the agent there, as a warp.
//
// `remainingDistance` is measured along the path from the agent's simulated position.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_path.h"

#include <memory>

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

    // One simulation step; the navigation system runs it every frame after the frame steps.
    void Simulate(float deltaTime);

private:
    friend class NavigationSystem;
    struct Corridor;
    bool EnsureOnMesh();
    void Steer(float deltaTime);
    void Face(float deltaTime);

    NavigationSystem* registry = nullptr; // the system simulating this agent, while enabled
    std::unique_ptr<Corridor> corridor;
    Vector3 target{0, 0, 0};
    Vector3 position{0, 0, 0};
    Vector3 currentVelocity{0, 0, 0};
    Vector3 desired{0, 0, 0};
    Vector3 lastWritten{0, 0, 0};
    bool velocityOverride = false;
    bool havePath = false;
    bool onMesh = false;
    NavMeshPathStatus status = NavMeshPathStatus::PathInvalid;
};

} // namespace engine
