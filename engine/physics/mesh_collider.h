#pragma once
// A collider from triangle data. Convex uses the hull of the vertices; otherwise the triangles
// themselves, which suits static and kinematic geometry. A non-convex mesh that is a trigger or
// moves with a simulated body is used as its hull, since triangles have no inside.

#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/collision_mesh.h"

namespace engine {

class MeshCollider : public Collider {
public:
    MeshCollider();
    ~MeshCollider() override;

    Handle<CollisionMesh> sharedMesh;
    bool convex = false;

    void SetSharedMesh(CollisionMesh* mesh);
    void SetConvex(bool on);

protected:
    std::unique_ptr<btCollisionShape> BuildShape(const Vector3& scale) const override;

private:
    struct TriangleData;
    mutable std::unique_ptr<TriangleData> triangles;
};

} // namespace engine
