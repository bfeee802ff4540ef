/*
 * Finds the active cameras and converts points between world, viewport and screen space. World
 * points go through the inverse view pose into camera space, are divided by the view's half
 * extents at their depth, and are then mapped through rect onto the target's pixels; the opposite
 * direction undoes these steps in reverse. The view pose includes the view offset, so rays,
 * visibility tests and conversions all agree with it.
 */
#include "engine/render/camera.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Both read the cameras the runtime keeps as they are enabled, not the world: a game asks for
// the main camera every frame. Among equals they come in the order they were enabled.
Camera* Camera::Main() {
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) return nullptr;
    Camera* found = nullptr;
    rt->Enabled<Camera>().ForEach([&](Camera& c) {
        // The callback cannot end the loop, so !found keeps the first match from being replaced by
        // later ones.
        if (!found && c.Enabled() && c.CompareTag("MainCamera") && !c.IsDestroyPending() &&
            !c.gameObject().IsDestroyPending())
            found = &c;
    });
    return found;
}

std::vector<Camera*> Camera::AllCameras() {
    Runtime* rt = Runtime::CurrentOrNull();
    if (!rt) return {};
    std::vector<Camera*> out;
    rt->Enabled<Camera>().ForEach([&](Camera& c) {
        if (c.Enabled() && !c.IsDestroyPending()) out.push_back(&c);
    });
    // The stable sort keeps cameras of equal depth in the order they were visited.
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    return out;
}

Vector2 Camera::TargetSize() const {
    if (RenderTexture* t = targetTexture.Get())
        return {static_cast<float>(t->width), static_cast<float>(t->height)};
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

int Camera::PixelWidth() const {
    // At least one pixel, so that Aspect() never divides by zero. A width of 800 with rect.z 0.5
    // gives 400.
    return std::max(1, static_cast<int>(std::lround(TargetSize().x * rect.z)));
}
int Camera::PixelHeight() const {
    return std::max(1, static_cast<int>(std::lround(TargetSize().y * rect.w)));
}
float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

Vector2 Camera::HalfExtentAt(float distance) const {
    // An orthographic view has the same size at any distance; a perspective one grows with it. A
    // field of view of 90 degrees at distance 3 gives a half height of 3.
    float halfHeight =
        orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 local = glm::inverse(ViewRotation()) * (world - ViewPosition());
    // A point at the eye has no projection; keep it finite at the centre.
    float z = local.z;
    // Behind the eye z is negative and so are the half extents, which mirrors x and y. Callers
    // must check the returned z before using the point.
    Vector2 half = HalfExtentAt(std::abs(z) < 1e-6f ? 1e-6f : z);
    return {local.x / half.x * 0.5f + 0.5f, local.y / half.y * 0.5f + 0.5f, z};
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& v) const {
    Vector2 size = TargetSize();
    // With rect (0.5, 0, 0.5, 1) on an 800 pixel wide target, the viewport centre lands at (0.5 +
    // 0.5 * 0.5) * 800 = 600.
    return {(rect.x + v.x * rect.z) * size.x, (rect.y + v.y * rect.w) * size.y, v.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& s) const {
    Vector2 size = TargetSize();
    return {(s.x / size.x - rect.x) / rect.z, (s.y / size.y - rect.y) / rect.w, s.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ViewportToLocal(const Vector3& v) const {
    Vector2 half = HalfExtentAt(v.z);
    // Maps 0..1 to -1..1 and scales it by the half extents, so 0.5 lies on the view axis.
    return {(v.x * 2 - 1) * half.x, (v.y * 2 - 1) * half.y, v.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& v) const {
    return ViewPosition() + ViewRotation() * ViewportToLocal(v);
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& s) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(s));
}

Ray Camera::ViewportPointToRay(const Vector3& v) const {
    Vector3 nearPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane});
    if (orthographic) return Ray(nearPoint, ViewForward());
    Vector3 farPoint = ViewportToWorldPoint({v.x, v.y, nearClipPlane + 1});
    // Two points on the same line of sight, one unit of depth apart, give the direction. At the
    // near plane alone an orthographic view needs only its forward axis.
    return Ray(nearPoint, farPoint - nearPoint);
}

Ray Camera::ScreenPointToRay(const Vector3& s) const {
    return ViewportPointToRay(ScreenToViewportPoint(s));
}

bool Camera::CanSee(const Vector3& world, float radius) const {
    Vector3 local = glm::inverse(ViewRotation()) * (world - ViewPosition());
    float farLimit = farClipPlane;
    if (local.z + radius < nearClipPlane || local.z - radius > farLimit) return false;
    // The depth is clamped to the near plane, so that a sphere whose centre lies behind it is not
    // tested against zero or negative extents.
    Vector2 half = HalfExtentAt(std::max(local.z, nearClipPlane));
    return std::abs(local.x) <= half.x + radius && std::abs(local.y) <= half.y + radius;
}

void Camera::SetViewOffset(const Vector3& position, const Quaternion& rotation) {
    viewOffsetPosition = position;
    viewOffsetRotation = rotation;
}

Vector3 Camera::ViewPosition() const {
    // The offset is turned by the object's rotation but not scaled.
    return transform().Position() + transform().Rotation() * viewOffsetPosition;
}

Quaternion Camera::ViewRotation() const {
    // The offset is on the right, so it turns the view about the object's own axes.
    return transform().Rotation() * viewOffsetRotation;
}

VREX_REFLECT(Camera) {
    t.Base<Behaviour>();
    t.Field("fieldOfView", &Camera::fieldOfView);
    t.Field("nearClipPlane", &Camera::nearClipPlane);
    t.Field("farClipPlane", &Camera::farClipPlane);
    t.Field("depth", &Camera::depth);
    t.Field("cullingMask", &Camera::cullingMask);
    t.Field("orthographic", &Camera::orthographic);
    t.Field("orthographicSize", &Camera::orthographicSize);
    t.Field("rect", &Camera::rect);
    t.Field("targetTexture", &Camera::targetTexture);
    t.Field("renderType", &Camera::renderType);
    t.Field("cameraStack", &Camera::cameraStack);
    t.Field("layerCullDistances", &Camera::layerCullDistances);
}

namespace {
[[maybe_unused]] const bool enums = RegisterEnum<CameraRenderType>(
    {{"Base", CameraRenderType::Base}, {"Overlay", CameraRenderType::Overlay}});
}

} // namespace engine
