#pragma once
// The capsule character mover. It moves only when told to (Move), sliding along what it meets,
// climbing steps up to its step offset and walkable slopes up to its slope limit. It pushes
// nothing by itself: the game's contact callback decides. Its position is its object's: setting
// the transform teleports it. It receives trigger callbacks without a rigid body.

#include "engine/physics/collider.h"

namespace engine {

struct CollisionFlags {
    enum : int { None = 0, Sides = 1, Above = 2, Below = 4 };
};

class CharacterController : public Collider {
public:
    CharacterController();
    ~CharacterController() override;

    float height = 2;
    float radius = 0.5f;
    float slopeLimit = 45; // degrees
    float stepOffset = 0.3f;
    float skinWidth = 0.08f;
    float minMoveDistance = 0.001f;

    // Moves by `motion` (world units); returns the sides touched. Each contact reaches
    // OnControllerColliderHit on the mover's behaviours during the call.
    int Move(const Vector3& motion);
    // Move with gravity, at `speed` units per second for this frame.
    bool SimpleMove(const Vector3& speed);

    bool isGrounded() const { return (collisionFlags & CollisionFlags::Below) != 0; }
    int collisionFlags = CollisionFlags::None;
    // The velocity of the last move (the distance covered over the frame time).
    Vector3 velocity() const { return lastVelocity; }

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    friend class PhysicsWorld;
    Vector3 lastVelocity{0, 0, 0};
    float fallSpeed = 0;
};

} // namespace engine
