#pragma once
// The base of every collider: a shape placed on its object, solid or a trigger, attached to the
// nearest rigid body above it or static when there is none. The shape lives in the physics world
// while the collider is enabled on an active object.

#include "engine/core/behaviour.h"
#include "engine/core/bounds.h"
#include "engine/core/math.h"

#include <memory>

class btCollisionShape;

namespace engine {

class Rigidbody;
class PhysicsWorld;
namespace detail {
struct ColliderState;
}

// An axis-aligned box in world space.
class Collider : public Behaviour {
public:
    Collider();
    ~Collider() override;

    bool isTrigger = false;
    Vector3 center{0, 0, 0};

    // Run-time changes go through these so the world rebuilds what they touch.
    void SetIsTrigger(bool on);
    void SetCenter(const Vector3& c);

    // The rigid body that moves this collider, or null for a static one.
    Rigidbody* attachedRigidbody() const;
    // World bounds; empty (at the object's position) while the collider is not in the world.
    Bounds bounds() const;
    // True while the collider takes part in the simulation and in queries.
    bool InWorld() const;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // The shape at this world scale, centred on the shape's own origin (the centre is applied
    // by the world). Null when the collider has nothing to collide with (a mesh without data).
    virtual std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const = 0;
    // Shape fields changed: rebuild at the next sync.
    void ShapeChanged();
    // Structural change (trigger flag, convex flag): take the collider out and back in.
    void Reattach();

private:
    friend class PhysicsWorld;
    friend class CharacterController;
    std::unique_ptr<detail::ColliderState> state;
    // The character mover, told apart without a cast on the world's hot paths.
    bool characterMover = false;
    // Fields the world last built the shape from, to notice designer writes.
    bool builtTrigger = false;
    Vector3 builtCenter{0, 0, 0};
};

} // namespace engine
