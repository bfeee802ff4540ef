#pragma once
// What a collision callback receives. Handles, so a stored collision reads as empty once the
// other object is destroyed.

#include "engine/core/math.h"
#include "engine/core/object.h"

#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

struct ContactPoint {
    Vector3 point{0, 0, 0};
    // Points from the other collider towards this one.
    Vector3 normal{0, 1, 0};
    float separation = 0; // negative while the shapes overlap
    Handle<Collider> thisCollider;
    Handle<Collider> otherCollider;
};

struct Collision {
    // The other side.
    Handle<Collider> otherCollider;
    Handle<Rigidbody> otherRigidbody;
    std::vector<ContactPoint> contacts;
    // Velocity of the other side relative to this one; at enter, as it was before the impact.
    Vector3 relativeVelocity{0, 0, 0};

    Collider* collider() const { return otherCollider.Get(); }
    Rigidbody* rigidbody() const { return otherRigidbody.Get(); }
    GameObject* gameObject() const;
    // The other body's transform, or the other collider's when it has no body.
    Transform* transform() const;
    int contactCount() const { return static_cast<int>(contacts.size()); }
    // A default contact for an index out of range.
    ContactPoint GetContact(int index) const;
};

} // namespace engine
