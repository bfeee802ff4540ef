#pragma once
// Pointer clicks on colliders. The input or UI layer turns a screen point into a ray through the
// camera and calls ClickAt; the nearest collider on the ray (triggers included) is clicked, and
// every enabled behaviour of its object that implements IColliderClickHandler is called.

#include "engine/physics/physics.h"

namespace engine {

class GameObject;

class IColliderClickHandler {
public:
    virtual ~IColliderClickHandler() = default;
    virtual void OnColliderClick() = 0;
};

class PhysicsPointer {
public:
    // The clicked object, or null when the ray meets nothing.
    static GameObject* ClickAt(const Ray& ray, float maxDistance = Infinity, Physics::Mask layerMask = {});
};

} // namespace engine
