/*
 * Filters a mesh's triangle list down to the triangles that can be looked up without leaving the
 * vertex array, and caches the result for later calls.
 */
#include "engine/physics/collision_mesh.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"

namespace engine {

const std::vector<int>& CollisionMesh::ValidTriangles() const {
    // The initial counts of -1 match no real size, so the first call builds the list. While both
    // sizes stay the same, later calls neither rebuild nor log again.
    if (checkedVertices == vertices.size() && checkedTriangles == triangles.size()) return valid;
    checkedVertices = vertices.size();
    checkedTriangles = triangles.size();
    valid.clear();
    if (triangles.size() % 3 != 0)
        Log::ErrorF("Collision mesh '{}': {} triangle indexes is not a multiple of 3; the rest is ignored",
                    Path(), triangles.size());
    int bad = 0;
    const int count = static_cast<int>(vertices.size());
    // With 7 indexes the passes start at 0 and 3; at 6 the test 8 < 7 fails, dropping the
    // leftover.
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        int a = triangles[i], b = triangles[i + 1], c = triangles[i + 2];
        if (a < 0 || b < 0 || c < 0 || a >= count || b >= count || c >= count) {
            ++bad;
            continue;
        }
        valid.insert(valid.end(), {a, b, c});
    }
    if (bad > 0)
        Log::ErrorF("Collision mesh '{}': {} triangles name vertices out of range and are left out", Path(),
                    bad);
    return valid;
}

} // namespace engine

VREX_REFLECT(engine::CollisionMesh) {
    t.Field("vertices", &engine::CollisionMesh::vertices);
    t.Field("triangles", &engine::CollisionMesh::triangles);
}
