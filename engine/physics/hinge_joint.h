#pragma once
// A hinge between this object's rigid body and a connected body (or the world when none).
// Angles in degrees, measured from the pose the joint was made in.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

#include <memory>

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace detail {
struct JointState;
}

struct JointLimits {
    float min = 0;
    float max = 0;
    float bounciness = 0;
};

struct JointMotor {
    float targetVelocity = 0; // degrees per second
    float force = 0;
    bool freeSpin = false; // only drives, never brakes
};

struct JointSpring {
    float spring = 0;
    float damper = 0;
    float targetPosition = 0; // degrees
};

class HingeJoint : public Behaviour {
public:
    HingeJoint();
    ~HingeJoint() override;

    Handle<Rigidbody> connectedBody;
    Vector3 anchor{0, 0, 0}; // in this object's space
    Vector3 axis{1, 0, 0};   // in this object's space
    bool useLimits = false;
    JointLimits limits;
    bool useMotor = false;
    JointMotor motor;
    bool useSpring = false;
    JointSpring spring;
    bool enableCollision = false;

    // Run-time writes of the fields above take effect at the next physics step.
    void SetUseLimits(bool on);
    void SetLimits(const JointLimits& l);
    void SetUseMotor(bool on);
    void SetMotor(const JointMotor& m);
    void SetUseSpring(bool on);
    void SetSpring(const JointSpring& s);
    void SetConnectedBody(Rigidbody* body);

    float angle() const;    // degrees
    float velocity() const; // degrees per second

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsWorld;
    std::unique_ptr<detail::JointState> state;
};

} // namespace engine
