#pragma once
#include "engine/physics/collider.h"

namespace engine {

class CapsuleCollider : public Collider {
public:
    float radius = 0.5f;
    float height = 2;  // end to end, caps included
    int direction = 1; // the axis of the height: 0 X, 1 Y, 2 Z
    void SetRadius(float r);
    void SetHeight(float h);
    void SetDirection(int axis);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;
};

// A capsule shape along `axis`; a height below twice the radius makes a sphere.
std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height, int axis);

} // namespace engine
