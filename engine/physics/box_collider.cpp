#include "engine/physics/box_collider.h"

#include "engine/core/reflect.h"
#include "engine/physics/bullet.h"

namespace engine {

void BoxCollider::SetSize(const Vector3& s) {
    size = s;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::BuildShape(const Vector3& scale) const {
    Vector3 half = glm::abs(size * scale) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(ToBt(glm::max(half, Vector3(1e-4f))));
    // The margin sits inside the box, so thin boxes keep their true faces.
    shape->setMargin(std::min(0.04f, glm::min(half.x, glm::min(half.y, half.z)) * 0.5f + 1e-5f));
    return shape;
}

} // namespace engine

VREX_REFLECT(engine::BoxCollider) {
    t.Base<engine::Collider>();
    t.Field("size", &engine::BoxCollider::size);
}
