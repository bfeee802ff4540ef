/*
 * Builds the Bullet shape for a collision mesh, either a convex hull or an exact triangle mesh,
 * with the scale multiplied into the vertices. A new mesh goes through the shape rebuild, a change
 * of the convex flag through a full reattach.
 */
#include "engine/physics/mesh_collider.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/physics/bullet.h"
#include "engine/physics/rigidbody.h"

namespace engine {

// Bullet's triangle shape keeps a pointer to the mesh interface, so it lives with the collider.
struct MeshCollider::TriangleData {
    btTriangleMesh mesh;
};

MeshCollider::MeshCollider() = default;
MeshCollider::~MeshCollider() = default;

void MeshCollider::SetSharedMesh(CollisionMesh* mesh) {
    sharedMesh = Handle<CollisionMesh>(mesh);
    ShapeChanged();
}

void MeshCollider::SetConvex(bool on) {
    if (convex == on) return;
    convex = on;
    Reattach();
}

std::unique_ptr<btCollisionShape> MeshCollider::BuildShape(const Vector3& scale) const {
    const CollisionMesh* mesh = sharedMesh.Get();
    if (!mesh || mesh->vertices.empty()) {
        Log::WarningF("MeshCollider on '{}' has no mesh data; it collides with nothing", Name());
        return nullptr;
    }
    const auto& tris = mesh->ValidTriangles();
    const Rigidbody* body = attachedRigidbody();
    // Bullet's BVH triangle shape is meant for geometry that is not simulated, so a body moved by
    // forces gets a hull even when convex is off. A mesh with vertices but no valid triangle also
    // falls back to one.
    bool hull = convex || isTrigger || (body && !body->isKinematic) || tris.empty();
    if (hull) {
        auto shape = std::make_unique<btConvexHullShape>();
        // Passing false puts off the bounds update, which then runs once after the loop instead of
        // for every point.
        for (const Vector3& v : mesh->vertices)
            shape->addPoint(ToBt(v * scale), false);
        shape->recalcLocalAabb();
        shape->optimizeConvexHull();
        return shape;
    }
    triangles = std::make_unique<TriangleData>();
    // ValidTriangles has already checked the indexes, so the vertex lookups need no range test.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3)
        triangles->mesh.addTriangle(ToBt(mesh->vertices[tris[i]] * scale),
                                    ToBt(mesh->vertices[tris[i + 1]] * scale),
                                    ToBt(mesh->vertices[tris[i + 2]] * scale), false);
    return std::make_unique<btBvhTriangleMeshShape>(&triangles->mesh, true);
}

} // namespace engine

VREX_REFLECT(engine::MeshCollider) {
    t.Base<engine::Collider>();
    t.Field("sharedMesh", &engine::MeshCollider::sharedMesh);
    t.Field("convex", &engine::MeshCollider::convex);
}
