/*
 * Passes a hinge to the current physics world on enable and withdraws it on disable, and reads
 * angle and speed back from the Bullet constraint in its state. The setters only store values,
 * except that a new connected body also marks the state dirty. Both readings are 0 while no
 * constraint exists.
 */
#include "engine/physics/hinge_joint.h"

#include "engine/core/reflect.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

HingeJoint::HingeJoint() = default;

HingeJoint::~HingeJoint() {
    // A joint without state has nothing to withdraw, and the world itself may already be gone when
    // the joint is destroyed.
    if (state)
        if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveJoint(*this);
}

void HingeJoint::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddJoint(*this);
}

void HingeJoint::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveJoint(*this);
}

void HingeJoint::SetUseLimits(bool on) {
    useLimits = on;
}
void HingeJoint::SetLimits(const JointLimits& l) {
    limits = l;
}
void HingeJoint::SetUseMotor(bool on) {
    useMotor = on;
}
void HingeJoint::SetMotor(const JointMotor& m) {
    motor = m;
}
void HingeJoint::SetUseSpring(bool on) {
    useSpring = on;
}
void HingeJoint::SetSpring(const JointSpring& s) {
    spring = s;
}
void HingeJoint::SetConnectedBody(Rigidbody* body) {
    connectedBody = Handle<Rigidbody>(body);
    // A Bullet constraint keeps the bodies it was created with, so a new partner cannot be applied
    // to it the way a limit or motor value can. Without state there is nothing to mark, and the
    // stored handle is enough.
    if (state) state->dirty = true;
}

float HingeJoint::angle() const {
    if (!state || !state->hinge) return 0;
    // Bullet measures the hinge angle in radians.
    return glm::degrees(state->hinge->getHingeAngle());
}

float HingeJoint::velocity() const {
    if (!state || !state->hinge) return 0;
    const btHingeConstraint& h = *state->hinge;
    // Bullet's hinge turns about the Z axis of its frames, hence column 2, rotated here from body
    // A's space into world space to match the angular velocities.
    btVector3 axis = h.getRigidBodyA().getWorldTransform().getBasis() * h.getAFrame().getBasis().getColumn(2);
    btVector3 w = h.getRigidBodyA().getAngularVelocity();
    // Only the motion between the bodies counts: if both turn at 90 degrees per second about the
    // axis, the result is 0. A hinge to the world has no second body to subtract.
    if (state->b) w -= h.getRigidBodyB().getAngularVelocity();
    return glm::degrees(static_cast<float>(w.dot(axis)));
}

} // namespace engine

VREX_REFLECT(engine::JointLimits) {
    t.Field("min", &engine::JointLimits::min);
    t.Field("max", &engine::JointLimits::max);
    t.Field("bounciness", &engine::JointLimits::bounciness);
}
VREX_REFLECT(engine::JointMotor) {
    t.Field("targetVelocity", &engine::JointMotor::targetVelocity);
    t.Field("force", &engine::JointMotor::force);
    t.Field("freeSpin", &engine::JointMotor::freeSpin);
}
VREX_REFLECT(engine::JointSpring) {
    t.Field("spring", &engine::JointSpring::spring);
    t.Field("damper", &engine::JointSpring::damper);
    t.Field("targetPosition", &engine::JointSpring::targetPosition);
}
VREX_REFLECT(engine::HingeJoint) {
    t.Base<engine::Behaviour>();
    t.Field("connectedBody", &engine::HingeJoint::connectedBody);
    t.Field("anchor", &engine::HingeJoint::anchor);
    t.Field("axis", &engine::HingeJoint::axis);
    t.Field("useLimits", &engine::HingeJoint::useLimits);
    t.Field("limits", &engine::HingeJoint::limits);
    t.Field("useMotor", &engine::HingeJoint::useMotor);
    t.Field("motor", &engine::HingeJoint::motor);
    t.Field("useSpring", &engine::HingeJoint::useSpring);
    t.Field("spring", &engine::HingeJoint::spring);
    t.Field("enableCollision", &engine::HingeJoint::enableCollision);
}
