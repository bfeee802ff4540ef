/*
 * Builds a Bullet sphere from a radius and the object's scale; SetRadius() stores the value before
 * reporting the change.
 */
#include "engine/physics/sphere_collider.h"

#include "engine/core/reflect.h"
#include "engine/physics/bullet.h"

namespace engine {

void SphereCollider::SetRadius(float r) {
    radius = r;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::BuildShape(const Vector3& scale) const {
    Vector3 s = glm::abs(scale);
    // A sphere cannot stretch, so the largest axis decides: radius 0.5 with scale (1, -3, 2) gives
    // 1.5.
    float r = std::abs(radius) * std::max(s.x, std::max(s.y, s.z));
    // The floor keeps a zero radius or scale from producing an empty shape.
    return std::make_unique<btSphereShape>(std::max(r, 1e-4f));
}

} // namespace engine

VREX_REFLECT(engine::SphereCollider) {
    t.Base<engine::Collider>();
    t.Field("radius", &engine::SphereCollider::radius);
}
