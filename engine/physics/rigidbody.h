#pragma once
// A simulated body: the colliders on its object and on children without a body of their own
// make its shape. Its centre of mass is the centre of those shapes.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

#include <memory>

namespace engine {

class PhysicsWorld;
namespace detail {
struct BodyState;
}

enum class ForceMode { Force, Acceleration, Impulse, VelocityChange };
enum class CollisionDetectionMode { Discrete, Continuous, ContinuousDynamic, ContinuousSpeculative };

// Bit flags, combinable.
struct RigidbodyConstraints {
    enum : int {
        None = 0,
        FreezePositionX = 2,
        FreezePositionY = 4,
        FreezePositionZ = 8,
        FreezeRotationX = 16,
        FreezeRotationY = 32,
        FreezeRotationZ = 64,
        FreezePosition = 14,
        FreezeRotation = 112,
        FreezeAll = 126,
    };
};

class Rigidbody : public Behaviour {
public:
    Rigidbody();
    ~Rigidbody() override;

    // Designer fields. Writes at run time take effect at the next physics step; the setters
    // below take effect at once.
    float mass = 1;
    float drag = 0;
    float angularDrag = 0.05f;
    bool useGravity = true;
    bool isKinematic = false;
    bool freezeRotation = false;
    int constraints = RigidbodyConstraints::None;
    CollisionDetectionMode collisionDetectionMode = CollisionDetectionMode::Discrete;

    void SetMass(float m);
    void SetDrag(float d);
    void SetAngularDrag(float d);
    void SetUseGravity(bool on);
    void SetIsKinematic(bool on);
    void SetFreezeRotation(bool on);
    void SetConstraints(int flags);
    void SetCollisionDetectionMode(CollisionDetectionMode mode);

    Vector3 velocity() const;
    void SetVelocity(const Vector3& v);
    Vector3 angularVelocity() const; // radians per second
    void SetAngularVelocity(const Vector3& w);
    // The world centre of mass.
    Vector3 worldCenterOfMass() const;
    Vector3 position() const;
    Quaternion rotation() const;

    bool IsSleeping() const;
    void Sleep();
    void WakeUp();

    void AddForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(const Vector3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(const Vector3& torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode = ForceMode::Force);

    // Kinematic bodies travel there during the next physics step, pushing what is in the way;
    // a simulated body is placed there.
    void MovePosition(const Vector3& p);
    void MoveRotation(const Quaternion& q);
    // Places the body at once, without sweeping, velocity kept.
    void Teleport(const Vector3& p, const Quaternion& q);

    bool InWorld() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    void PropertiesChanged();
    std::unique_ptr<detail::BodyState> state;
};

} // namespace engine
