#include "engine/ui/rect_point.h"

#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

namespace engine {
namespace {
// Below this the view is taken to run along the plane: the meeting point would be far off and
// meaningless.
constexpr float parallelLimit = 1e-6f;
} // namespace

bool ScreenPointToLocalPointInRectangle(const Transform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2* localPoint) {
    Vector3 origin{screenPoint.x, screenPoint.y, 0};
    Vector3 direction{0, 0, 1};
    if (camera) {
        Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
        origin = ray.origin;
        direction = ray.direction;
    }
    // A rectangle squashed flat along one of its sides has no local space to give a point in.
    Vector3 centre = rect.Position();
    if (glm::length(rect.TransformPoint({1, 0, 0}) - centre) < parallelLimit ||
        glm::length(rect.TransformPoint({0, 1, 0}) - centre) < parallelLimit)
        return false;
    Vector3 normal = rect.Forward();
    float along = glm::dot(direction, normal);
    if (std::abs(along) < parallelLimit) return false;
    float distance = glm::dot(centre - origin, normal) / along;
    // A canvas without a camera has no eye: its plane is met wherever it lies along z.
    if (camera && distance < 0) return false;
    Vector3 local = rect.InverseTransformPoint(origin + direction * distance);
    if (!std::isfinite(local.x) || !std::isfinite(local.y)) return false;
    if (localPoint) *localPoint = {local.x, local.y};
    return true;
}

bool ScreenPointToLocalPointInRectangle(RectTransform& rect, Vector2 screenPoint, const Camera* camera,
                                        Vector2* localPoint) {
    rect.Apply();
    return ScreenPointToLocalPointInRectangle(rect.transform(), screenPoint, camera, localPoint);
}

bool RectangleContainsScreenPoint(const Transform& rect, const Rect& localRect, Vector2 screenPoint,
                                  const Camera* camera) {
    Vector2 local;
    return ScreenPointToLocalPointInRectangle(rect, screenPoint, camera, &local) && localRect.Contains(local);
}

bool RectangleContainsScreenPoint(RectTransform& rect, Vector2 screenPoint, const Camera* camera) {
    Rect local = rect.GetRect();
    return RectangleContainsScreenPoint(rect.transform(), local, screenPoint, camera);
}

} // namespace engine
