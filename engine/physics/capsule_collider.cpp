/*
 * Builds Bullet capsules from a radius, an end-to-end height and an axis: the setters store a
 * value and report the change, and BuildShape applies the scale before handing over to
 * MakeCapsuleShape, which CharacterController uses as well.
 */
#include "engine/physics/capsule_collider.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/physics/bullet.h"

namespace engine {

void CapsuleCollider::SetRadius(float r) {
    radius = r;
    ShapeChanged();
}

void CapsuleCollider::SetHeight(float h) {
    height = h;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int axis) {
    direction = axis;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> MakeCapsuleShape(float radius, float height, int axis) {
    radius = std::max(std::abs(radius), 1e-4f);
    // Bullet's height is just the cylinder between the caps: radius 0.5 and height 2 leave a body
    // of 1.
    float body = std::max(0.0f, std::abs(height) - 2 * radius);
    switch (axis) {
    case 0:
        return std::make_unique<btCapsuleShapeX>(radius, body);
    case 2:
        return std::make_unique<btCapsuleShapeZ>(radius, body);
    default:
        return std::make_unique<btCapsuleShape>(radius, body);
    }
}

std::unique_ptr<btCollisionShape> CapsuleCollider::BuildShape(const Vector3& scale) const {
    int axis = direction;
    if (axis < 0 || axis > 2) {
        Log::ErrorF("CapsuleCollider on '{}': direction {} is not 0, 1 or 2; Y is used", Name(), axis);
        axis = 1;
    }
    Vector3 s = glm::abs(scale);
    float along = s[axis];
    // The cross-section must stay round, so the larger side scale wins: scale (2, 3, 1) along Y
    // doubles the radius and triples the height.
    float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
    return MakeCapsuleShape(radius * across, height * along, axis);
}

} // namespace engine

VREX_REFLECT(engine::CapsuleCollider) {
    t.Base<engine::Collider>();
    t.Field("radius", &engine::CapsuleCollider::radius);
    t.Field("height", &engine::CapsuleCollider::height);
    t.Field("direction", &engine::CapsuleCollider::direction);
}
