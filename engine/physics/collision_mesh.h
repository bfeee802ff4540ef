#pragma once
// Triangle data for mesh colliders and the nav mesh build, read from a data asset:
//   {"type":"CollisionMesh","fields":{"vertices":[[0,0,0],...],"triangles":[0,1,2,...]}}

#include "engine/core/assets.h"
#include "engine/core/math.h"

#include <vector>

namespace engine {

class CollisionMesh : public Asset {
public:
    std::vector<Vector3> vertices;
    std::vector<int> triangles; // three vertex indexes per triangle

    // Indexes of the triangles whose three vertices exist; a bad triangle is logged once and
    // left out, so a damaged asset still gives what it can.
    const std::vector<int>& ValidTriangles() const;

private:
    mutable std::vector<int> valid;
    mutable std::size_t checkedVertices = static_cast<std::size_t>(-1);
    mutable std::size_t checkedTriangles = static_cast<std::size_t>(-1);
};

} // namespace engine
