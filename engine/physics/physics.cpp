/*
 * Answers the game's physics calls by passing them on to the current PhysicsWorld. The world is
 * looked up afresh at the time of a call, and without one the call gives a neutral result: no hit,
 * an empty list or a fixed default. Sweeps and shape overlaps build a Bullet shape that lives only
 * for that call, and MakeFilter turns the layer mask and trigger choice into the filter the world
 * searches with. Single-hit casts take the front of the returned list through First, while the All
 * forms return the whole list.
 */
#include "engine/physics/physics.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// Goes through the collider handle on each call, so a hit whose handle no longer yields a collider
// gives null here too.
Rigidbody* RaycastHit::rigidbody() const {
    Collider* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

// With a body on a parent object this is the parent's transform, while gameObject() still gives
// the collider's own object, so the two may name different objects.
Transform* RaycastHit::transform() const {
    if (Rigidbody* b = rigidbody()) return &b->transform();
    Collider* c = collider();
    return c ? &c->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider();
    return c ? &c->gameObject() : nullptr;
}

namespace {

// Relies on the list being nearest first. On an empty list out is left untouched, so a caller's
// hit keeps its earlier contents after a miss.
bool First(const std::vector<RaycastHit>& hits, RaycastHit* out) {
    if (hits.empty()) return false;
    if (out) *out = hits.front();
    return true;
}

// A capsule between two sphere centres, as a shape and its pose.
struct CapsulePose {
    std::unique_ptr<btCollisionShape> shape;
    btTransform pose;
};
// The capsule is built upright along Y, then turned onto the line between the centres and placed
// at their midpoint. Its height includes both caps: centres (0, -0.5, -3) and (0, 0.5, -3) with
// radius 0.25 give len 1, height 1.5 and a pose at (0, 0, -3).
CapsulePose MakeCapsule(const Vector3& p1, const Vector3& p2, float radius) {
    Vector3 axis = p2 - p1;
    float len = glm::length(axis);
    CapsulePose c;
    c.shape = MakeCapsuleShape(radius, len + 2 * radius, 1);
    btQuaternion rot = btQuaternion::getIdentity();
    // Centres that coincide give no direction, and dividing by len would yield NaN. The identity
    // rotation then serves, as a capsule of height 2 * radius is a sphere.
    if (len > 1e-6f) rot = shortestArcQuat(btVector3(0, 1, 0), ToBt(axis / len));
    c.pose = btTransform(rot, ToBt((p1 + p2) * 0.5f));
    return c;
}

} // namespace

// Without a world this is every layer except bit 2, the ignore-raycast layer.
int Physics::defaultLayers() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->defaultLayers : DefaultRaycastLayers;
}

bool Physics::queriesHitTriggers() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->queriesHitTriggers : true;
}

Vector3 Physics::gravity() {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w ? w->Gravity() : Vector3(0, -9.81f, 0);
}

// Without a world the value is dropped, not kept for a later one.
void Physics::SetGravity(const Vector3& g) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->SetGravity(g);
}

// Shares the full overload and throws the hit details away.
bool Physics::Raycast(const Vector3& origin, const Vector3& direction, float maxDistance, Mask layerMask,
                      Q q) {
    RaycastHit hit;
    return Raycast(origin, direction, hit, maxDistance, layerMask, q);
}

bool Physics::Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit, float maxDistance,
                      Mask layerMask, Q q) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return false;
    return First(w->Raycast(origin, direction, maxDistance, w->MakeFilter(layerMask, q), false), &hit);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, Mask layerMask, Q q) {
    return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::RaycastAll(const Vector3& origin, const Vector3& direction,
                                            float maxDistance, Mask layerMask, Q q) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return {};
    return w->Raycast(origin, direction, maxDistance, w->MakeFilter(layerMask, q), true);
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, Mask layerMask, Q q) {
    return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, q);
}

bool Physics::Linecast(const Vector3& start, const Vector3& end, Mask layerMask, Q q) {
    RaycastHit hit;
    return Linecast(start, end, hit, layerMask, q);
}

// The direction passed on is the whole segment, not a unit vector, so the world must read
// maxDistance as a length and not as a multiple of the direction. From (0, 0, 0) to (0, 0, 10)
// both the direction's length and the limit are 10.
bool Physics::Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, Mask layerMask, Q q) {
    Vector3 d = end - start;
    float len = glm::length(d);
    // A segment this short has no usable direction; it counts as a miss and hit is not written.
    if (len < 1e-7f) return false;
    return Raycast(start, d, hit, len, layerMask, q);
}

bool Physics::SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                         float maxDistance, Mask layerMask, Q q) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return false;
    // A zero or negative radius becomes 0.0001, which keeps the shape valid and makes the cast act
    // almost like a ray. OverlapSphere and CheckSphere switch to a point test instead.
    btSphereShape shape(std::max(radius, 1e-4f));
    return First(w->Sweep(shape, ToBt(origin, Quaternion(1, 0, 0, 0)), direction, maxDistance,
                          w->MakeFilter(layerMask, q), false),
                 &hit);
}

bool Physics::SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance, Mask layerMask,
                         Q q) {
    return SphereCast(ray.origin, radius, ray.direction, hit, maxDistance, layerMask, q);
}

std::vector<RaycastHit> Physics::SphereCastAll(const Vector3& origin, float radius, const Vector3& direction,
                                               float maxDistance, Mask layerMask, Q q) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return {};
    btSphereShape shape(std::max(radius, 1e-4f));
    return w->Sweep(shape, ToBt(origin, Quaternion(1, 0, 0, 0)), direction, maxDistance,
                    w->MakeFilter(layerMask, q), true);
}

bool Physics::CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                          const Vector3& direction, RaycastHit& hit, float maxDistance, Mask layerMask, Q q) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return false;
    CapsulePose c = MakeCapsule(point1, point2, radius);
    // The cast is valid only while MakeCapsuleShape returns a convex shape. The shape is owned by
    // c, which must therefore stay in scope until Sweep returns.
    return First(w->Sweep(*static_cast<btConvexShape*>(c.shape.get()), c.pose, direction, maxDistance,
                          w->MakeFilter(layerMask, q), false),
                 &hit);
}

std::vector<RaycastHit> Physics::CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                const Vector3& direction, float maxDistance, Mask layerMask,
                                                Q q) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return {};
    CapsulePose c = MakeCapsule(point1, point2, radius);
    return w->Sweep(*static_cast<btConvexShape*>(c.shape.get()), c.pose, direction, maxDistance,
                    w->MakeFilter(layerMask, q), true);
}

std::vector<Collider*> Physics::OverlapSphere(const Vector3& position, float radius, Mask layerMask, Q q) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return {};
    // A sphere without volume is asked as a point, so a radius of 0 finds the colliders that
    // contain the position.
    if (radius <= 0) return w->OverlapPoint(position, w->MakeFilter(layerMask, q), false);
    btSphereShape shape(radius);
    return w->Overlap(shape, ToBt(position, Quaternion(1, 0, 0, 0)), w->MakeFilter(layerMask, q), false);
}

std::vector<Collider*> Physics::OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                           const Quaternion& orientation, Mask layerMask, Q q) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return {};
    // The sign is removed before the minimum is applied; in the other order -2 would shrink to
    // 0.0001. Half extents of (0.1, 0, -2) become (0.1, 0.0001, 2), so a flat box still has some
    // thickness.
    btBoxShape shape(ToBt(glm::max(glm::abs(halfExtents), Vector3(1e-4f))));
    return w->Overlap(shape, ToBt(center, orientation), w->MakeFilter(layerMask, q), false);
}

std::vector<Collider*> Physics::OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                               Mask layerMask, Q q) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return {};
    CapsulePose c = MakeCapsule(point0, point1, radius);
    return w->Overlap(*c.shape, c.pose, w->MakeFilter(layerMask, q), false);
}

// Passes true as the last argument where OverlapSphere passes false, since only whether the list
// is empty matters here.
bool Physics::CheckSphere(const Vector3& position, float radius, Mask layerMask, Q q) {
    PhysicsWorld* w = PhysicsWorld::Current();
    if (!w) return false;
    if (radius <= 0) return !w->OverlapPoint(position, w->MakeFilter(layerMask, q), true).empty();
    btSphereShape shape(radius);
    return !w->Overlap(shape, ToBt(position, Quaternion(1, 0, 0, 0)), w->MakeFilter(layerMask, q), true)
                .empty();
}

void Physics::IgnoreCollision(Collider& a, Collider& b, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->IgnoreCollision(a, b, ignore);
}

// Without a world no pair counts as ignored, and IgnoreCollision has nowhere to record one.
bool Physics::GetIgnoreCollision(const Collider& a, const Collider& b) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->IsIgnored(a, b);
}

void Physics::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->IgnoreLayerCollision(layer1, layer2, ignore);
}

bool Physics::GetIgnoreLayerCollision(int layer1, int layer2) {
    PhysicsWorld* w = PhysicsWorld::Current();
    return w && w->IsLayerIgnored(layer1, layer2);
}

void Physics::SyncTransforms() {
    if (PhysicsWorld* w = PhysicsWorld::Current()) w->Sync();
}

} // namespace engine

// The bool exists so that the names are registered during static initialisation; nothing here
// reads it.
static const bool triggerInteractions = engine::RegisterEnum<engine::QueryTriggerInteraction>({
    {"UseGlobal", engine::QueryTriggerInteraction::UseGlobal},
    {"Ignore", engine::QueryTriggerInteraction::Ignore},
    {"Collide", engine::QueryTriggerInteraction::Collide},
});
