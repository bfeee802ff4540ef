#pragma once
// The game's static physics calls: casts, overlaps, layer and pair rules, gravity.
//
// Casts include trigger colliders unless asked not to (the project setting "queriesHitTriggers"
// changes the default). No cast reports a collider its start point (for sweeps: its start
// shape) lies inside, except the "All" sweeps, which report those at distance 0 with the
// sweep's origin as the point. A layer mask left out means the default layers, from the
// project settings' "physics" section ("defaultLayers": a mask or a list of layer names).

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ray.h"

#include <limits>
#include <optional>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

struct RaycastHit {
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;
    Handle<Collider> colliderHandle;

    Collider* collider() const { return colliderHandle.Get(); }
    Rigidbody* rigidbody() const;
    // The body's transform when the collider has a body, else the collider's.
    Transform* transform() const;
    GameObject* gameObject() const;
};

inline constexpr float Infinity = std::numeric_limits<float>::infinity();

class Physics {
public:
    static constexpr int AllLayers = ~0;
    static constexpr int IgnoreRaycastLayer = 1 << 2;
    static constexpr int DefaultRaycastLayers = ~IgnoreRaycastLayer;
    using Mask = std::optional<int>;
    using Q = QueryTriggerInteraction;

    static int defaultLayers();
    static bool queriesHitTriggers();
    static Vector3 gravity();
    static void SetGravity(const Vector3& g);

    static bool Raycast(const Vector3& origin, const Vector3& direction, float maxDistance = Infinity,
                        Mask layerMask = {}, Q q = Q::UseGlobal);
    static bool Raycast(const Vector3& origin, const Vector3& direction, RaycastHit& hit,
                        float maxDistance = Infinity, Mask layerMask = {}, Q q = Q::UseGlobal);
    static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity, Mask layerMask = {},
                        Q q = Q::UseGlobal);
    // Every collider along the ray once, nearest first.
    static std::vector<RaycastHit> RaycastAll(const Vector3& origin, const Vector3& direction,
                                              float maxDistance = Infinity, Mask layerMask = {},
                                              Q q = Q::UseGlobal);
    static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                              Mask layerMask = {}, Q q = Q::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, Mask layerMask = {}, Q q = Q::UseGlobal);
    static bool Linecast(const Vector3& start, const Vector3& end, RaycastHit& hit, Mask layerMask = {},
                         Q q = Q::UseGlobal);

    static bool SphereCast(const Vector3& origin, float radius, const Vector3& direction, RaycastHit& hit,
                           float maxDistance = Infinity, Mask layerMask = {}, Q q = Q::UseGlobal);
    static bool SphereCast(const Ray& ray, float radius, RaycastHit& hit, float maxDistance = Infinity,
                           Mask layerMask = {}, Q q = Q::UseGlobal);
    static std::vector<RaycastHit> SphereCastAll(const Vector3& origin, float radius,
                                                 const Vector3& direction, float maxDistance = Infinity,
                                                 Mask layerMask = {}, Q q = Q::UseGlobal);
    static bool CapsuleCast(const Vector3& point1, const Vector3& point2, float radius,
                            const Vector3& direction, RaycastHit& hit, float maxDistance = Infinity,
                            Mask layerMask = {}, Q q = Q::UseGlobal);
    static std::vector<RaycastHit> CapsuleCastAll(const Vector3& point1, const Vector3& point2, float radius,
                                                  const Vector3& direction, float maxDistance = Infinity,
                                                  Mask layerMask = {}, Q q = Q::UseGlobal);

    // Colliders touching the shape, in the order they were enabled.
    static std::vector<Collider*> OverlapSphere(const Vector3& position, float radius, Mask layerMask = {},
                                                Q q = Q::UseGlobal);
    static std::vector<Collider*> OverlapBox(const Vector3& center, const Vector3& halfExtents,
                                             const Quaternion& orientation = Quaternion(1, 0, 0, 0),
                                             Mask layerMask = {}, Q q = Q::UseGlobal);
    static std::vector<Collider*> OverlapCapsule(const Vector3& point0, const Vector3& point1, float radius,
                                                 Mask layerMask = {}, Q q = Q::UseGlobal);
    static bool CheckSphere(const Vector3& position, float radius, Mask layerMask = {}, Q q = Q::UseGlobal);

    static void IgnoreCollision(Collider& a, Collider& b, bool ignore = true);
    static bool GetIgnoreCollision(const Collider& a, const Collider& b);
    static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    static bool GetIgnoreLayerCollision(int layer1, int layer2);

    // Pushes moved transforms into the world now (queries do this by themselves).
    static void SyncTransforms();
};

} // namespace engine
