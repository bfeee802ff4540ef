#pragma once
// A camera's state and its projection: it draws nothing, but every point and ray conversion
// the game asks of it is the one a device would give. Screen points are in pixels from the
// bottom-left corner; viewport points run from 0 to 1; z is the distance along the view.

#include "engine/core/behaviour.h"
#include "engine/render/ray.h"
#include "engine/render/render_texture.h"

#include <vector>

namespace engine {

enum class CameraRenderType { Base, Overlay };

class Camera : public Behaviour {
public:
    float fieldOfView = 60; // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000;
    float depth = 0;
    int cullingMask = -1;
    bool orthographic = false;
    float orthographicSize = 5; // half the view's height in world units
    Vector4 rect{0, 0, 1, 1};   // x, y, width, height of the viewport, normalised
    Handle<RenderTexture> targetTexture;
    CameraRenderType renderType = CameraRenderType::Base;
    std::vector<Handle<Camera>> cameraStack; // overlays drawn on this base camera
    std::vector<float> layerCullDistances = std::vector<float>(32, 0.0f); // 0: the far plane

    // An offset on top of the object's own pose, in the object's frame, that the view is taken
    // from. Effects that only wobble the view (camera shakes) write it, so that they never fight
    // what turns and moves the object itself (the look, the lean).
    Vector3 viewOffsetPosition{0, 0, 0};
    Quaternion viewOffsetRotation{1, 0, 0, 0};
    void SetViewOffset(const Vector3& position, const Quaternion& rotation);
    // Where the view is taken from: the object's pose with the offset applied.
    Vector3 ViewPosition() const;
    Quaternion ViewRotation() const;
    Vector3 ViewForward() const { return ViewRotation() * Vector3(0, 0, 1); }

    // The first enabled camera of an active object tagged "MainCamera", or null.
    static Camera* Main();
    // Every enabled camera of an active object, by depth.
    static std::vector<Camera*> AllCameras();

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // Rays start on the near plane.
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Whether a world point lies inside the view volume (used for "seen by some camera").
    bool CanSee(const Vector3& world, float radius) const;

private:
    // The camera-space point at a viewport position and depth.
    Vector3 ViewportToLocal(const Vector3& viewport) const;
    Vector2 HalfExtentAt(float distance) const;
    Vector2 TargetSize() const;
};

} // namespace engine
