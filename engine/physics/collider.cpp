/*
 * Hands a collider to the current physics world while it is enabled and takes it out again, doing
 * nothing when there is no world. Changes reach the world by two routes: shape fields set a dirty
 * flag and queue the state, while structural ones reattach the collider at once. Both routes, and
 * the queries, depend on the state being present.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (state)
        if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveCollider(*this, false);
}

void Collider::Awake() {}

void Collider::OnEnable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->AddCollider(*this);
}

void Collider::OnDisable() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->RemoveCollider(*this, true);
}

void Collider::SetIsTrigger(bool on) {
    // Both flags must match: after a direct write of isTrigger = true, builtTrigger can still be
    // false, and SetIsTrigger(true) must then reattach.
    if (isTrigger == on && builtTrigger == on) return;
    isTrigger = on;
    Reattach();
}

void Collider::SetCenter(const Vector3& c) {
    center = c;
    ShapeChanged();
}

void Collider::ShapeChanged() {
    if (!state) return;
    state->shapeDirty = true;
    state->Queue();
}

void Collider::Reattach() {
    if (!state) return;
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->ReattachCollider(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
    return state ? state->body : nullptr;
}

bool Collider::InWorld() const {
    return state && state->shape;
}

Bounds Collider::bounds() const {
    Bounds b;
    b.center = transform().Position();
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!state || !state->shape || !w) return b;
    btVector3 lo, hi;
    state->shape->getAabb(w->ShapeTransform(*this), lo, hi);
    // Corners (1,0,0) and (3,2,2) give centre (2,1,1) and extents (1,1,1), which are half sizes.
    b.center = FromBt((lo + hi) * 0.5f);
    b.extents = FromBt((hi - lo) * 0.5f);
    return b;
}

} // namespace engine

VREX_REFLECT(engine::Collider) {
    t.Base<engine::Behaviour>();
    t.Field("isTrigger", &engine::Collider::isTrigger);
    t.Field("center", &engine::Collider::center);
}
