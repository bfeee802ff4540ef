/*
 * Keeps a body's settings and turns calls on it into calls on the Bullet body held in state, which
 * is used only while InWorld() is true. Enabling hands the object to the current PhysicsWorld and
 * disabling takes it out again. Setters store their field first and then have the world apply the
 * properties, while force and velocity calls go straight to Bullet and wake the body. Poses are
 * read from the transform, so position() and rotation() also answer without a world.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/reflect.h"
#include "engine/physics/physics_world.h"

namespace engine {

// Defined here because the header only forward-declares detail::BodyState, and the unique_ptr
// member needs the complete type wherever it may have to delete it.
Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // Without state there is nothing to take out, and the world may be gone before the body is, so
    // both are checked.
    if (state)
        if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveBody(*this);
}

void Rigidbody::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddBody(*this);
}

void Rigidbody::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveBody(*this);
}

bool Rigidbody::InWorld() const {
    // state can exist while its body pointer is null, so both levels are tested. Each use of
    // state->body in this file relies on this check.
    return state && state->body;
}

void Rigidbody::PropertiesChanged() {
    // Outside a world the new value just stays in the field.
    if (!InWorld()) return;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->ApplyBodyProperties(*this);
}

void Rigidbody::SetMass(float m) {
    mass = m;
    PropertiesChanged();
}
void Rigidbody::SetDrag(float d) {
    drag = d;
    PropertiesChanged();
}
void Rigidbody::SetAngularDrag(float d) {
    angularDrag = d;
    PropertiesChanged();
}
void Rigidbody::SetUseGravity(bool on) {
    useGravity = on;
    PropertiesChanged();
}
void Rigidbody::SetIsKinematic(bool on) {
    isKinematic = on;
    PropertiesChanged();
}
void Rigidbody::SetFreezeRotation(bool on) {
    freezeRotation = on;
    PropertiesChanged();
}
void Rigidbody::SetConstraints(int flags) {
    constraints = flags;
    PropertiesChanged();
}
void Rigidbody::SetCollisionDetectionMode(CollisionDetectionMode mode) {
    collisionDetectionMode = mode;
    PropertiesChanged();
}

Vector3 Rigidbody::velocity() const {
    return InWorld() ? FromBt(state->body->getLinearVelocity()) : Vector3(0);
}

void Rigidbody::SetVelocity(const Vector3& v) {
    if (!InWorld() || isKinematic) return;
    // Bullet stores a velocity as given, so the per-axis factor is applied by hand: (3, 4, 5) with
    // factor (1, 0, 1) becomes (3, 0, 5), and a locked axis stays still.
    state->body->setLinearVelocity(ToBt(v) * state->body->getLinearFactor());
    state->body->activate(true);
}

Vector3 Rigidbody::angularVelocity() const {
    return InWorld() ? FromBt(state->body->getAngularVelocity()) : Vector3(0);
}

void Rigidbody::SetAngularVelocity(const Vector3& w) {
    if (!InWorld() || isKinematic) return;
    // The angular factor masks locked rotation axes in the same way.
    state->body->setAngularVelocity(ToBt(w) * state->body->getAngularFactor());
    state->body->activate(true);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // With no body there is no computed centre, so the object's position stands in for it.
    return InWorld() ? FromBt(state->body->getCenterOfMassPosition()) : transform().Position();
}

Vector3 Rigidbody::position() const {
    return transform().Position();
}

Quaternion Rigidbody::rotation() const {
    return transform().Rotation();
}

bool Rigidbody::IsSleeping() const {
    // A kinematic body never counts as sleeping, whatever Bullet's activation state says.
    return InWorld() && !isKinematic && state->body->getActivationState() == ISLAND_SLEEPING;
}

void Rigidbody::Sleep() {
    if (!InWorld() || isKinematic) return;
    // Both velocities are cleared first, so that the body does not resume its old motion when it
    // is woken.
    state->body->setLinearVelocity(btVector3(0, 0, 0));
    state->body->setAngularVelocity(btVector3(0, 0, 0));
    state->body->setActivationState(ISLAND_SLEEPING);
}

void Rigidbody::WakeUp() {
    if (InWorld()) state->body->activate(true);
}

void Rigidbody::AddForce(const Vector3& force, ForceMode mode) {
    if (!InWorld() || isKinematic) return;
    btRigidBody& b = *state->body;
    btVector3 f = ToBt(force);
    // Bullet divides by mass, so the two modes that should ignore it multiply by it beforehand.
    // With mass 2, a VelocityChange of 3 becomes an impulse of 6, which changes the speed by 3.
    // Forces add up until the step; impulses change the velocity at once.
    switch (mode) {
    case ForceMode::Force:
        b.applyCentralForce(f);
        break;
    case ForceMode::Acceleration:
        b.applyCentralForce(f * mass);
        break;
    case ForceMode::Impulse:
        b.applyCentralImpulse(f);
        break;
    case ForceMode::VelocityChange:
        b.applyCentralImpulse(f * mass);
        break;
    }
    b.activate(true);
}

void Rigidbody::AddRelativeForce(const Vector3& force, ForceMode mode) {
    AddForce(transform().TransformDirection(force), mode);
}

void Rigidbody::AddTorque(const Vector3& torque, ForceMode mode) {
    if (!InWorld() || isKinematic) return;
    btRigidBody& b = *state->body;
    btVector3 t = ToBt(torque);
    // Acceleration and velocity change act through the inertia, so they ignore the body's mass.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // The inverse of the inverse inertia is the inertia itself. With inertia 2 about an axis,
        // an acceleration of 3 becomes a torque of 6. A singular matrix, as when an axis cannot
        // turn, has no inverse, and the torque is then passed on unscaled.
        btMatrix3x3 inv = b.getInvInertiaTensorWorld();
        if (inv.determinant() != 0) t = inv.inverse() * t;
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        b.applyTorque(t);
    else
        b.applyTorqueImpulse(t);
    b.activate(true);
}

void Rigidbody::AddRelativeTorque(const Vector3& torque, ForceMode mode) {
    AddTorque(transform().TransformDirection(torque), mode);
}

void Rigidbody::AddForceAtPosition(const Vector3& force, const Vector3& position, ForceMode mode) {
    if (!InWorld() || isKinematic) return;
    btRigidBody& b = *state->body;
    btVector3 f = ToBt(force);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) f *= mass;
    // Bullet wants the lever arm from the centre of mass, in world axes, not a world point. A
    // force (1, 0, 0) applied 2 units above the centre gives the torque (0, 0, -2).
    btVector3 rel = ToBt(position) - b.getCenterOfMassPosition();
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        b.applyForce(f, rel);
    else
        b.applyImpulse(f, rel);
    b.activate(true);
}

void Rigidbody::MovePosition(const Vector3& p) {
    if (!InWorld()) {
        transform().SetPosition(p);
        return;
    }
    if (!isKinematic) {
        Teleport(p, transform().Rotation());
        return;
    }
    // A target already waiting keeps its rotation and only its origin is replaced, so MovePosition
    // and MoveRotation can be called in either order before a step and both count.
    btTransform target = state->kinematicTarget ? *state->kinematicTarget : ToBt(p, transform().Rotation());
    target.setOrigin(ToBt(p));
    state->kinematicTarget = target;
}

void Rigidbody::MoveRotation(const Quaternion& q) {
    if (!InWorld()) {
        transform().SetRotation(q);
        return;
    }
    if (!isKinematic) {
        Teleport(transform().Position(), q);
        return;
    }
    btTransform target = state->kinematicTarget ? *state->kinematicTarget : ToBt(transform().Position(), q);
    // Normalised because a btTransform holds its rotation as a matrix that should be a pure
    // rotation.
    target.setRotation(ToBt(glm::normalize(q)));
    state->kinematicTarget = target;
}

void Rigidbody::Teleport(const Vector3& p, const Quaternion& q) {
    // The transform is the truth; the world picks the change up at its next sync.
    transform().SetPositionAndRotation(p, q);
    // A sleeping body is woken so that it reacts to its new surroundings.
    if (InWorld()) state->body->activate(true);
}

} // namespace engine

// Reflection reaches the fields directly, so a write through it does not run PropertiesChanged()
// as the setters do.
VREX_REFLECT(engine::Rigidbody) {
    t.Base<engine::Behaviour>();
    t.Field("mass", &engine::Rigidbody::mass);
    t.Field("drag", &engine::Rigidbody::drag);
    t.Field("angularDrag", &engine::Rigidbody::angularDrag);
    t.Field("useGravity", &engine::Rigidbody::useGravity);
    t.Field("isKinematic", &engine::Rigidbody::isKinematic);
    t.Field("freezeRotation", &engine::Rigidbody::freezeRotation);
    t.Field("constraints", &engine::Rigidbody::constraints);
    t.Field("collisionDetectionMode", &engine::Rigidbody::collisionDetectionMode);
}

// The bool exists so that the registration runs during static initialisation.
static const bool detectionModes = engine::RegisterEnum<engine::CollisionDetectionMode>({
    {"Discrete", engine::CollisionDetectionMode::Discrete},
    {"Continuous", engine::CollisionDetectionMode::Continuous},
    {"ContinuousDynamic", engine::CollisionDetectionMode::ContinuousDynamic},
    {"ContinuousSpeculative", engine::CollisionDetectionMode::ContinuousSpeculative},
});
static const bool forceModes = engine::RegisterEnum<engine::ForceMode>({
    {"Force", engine::ForceMode::Force},
    {"Acceleration", engine::ForceMode::Acceleration},
    {"Impulse", engine::ForceMode::Impulse},
    {"VelocityChange", engine::ForceMode::VelocityChange},
});
