/*
 * Stores the centre and half the size, and derives the corners from them on request.
 */
#pragma once
// An axis-aligned box in world space, as colliders and renderers report it.

#include "engine/core/math.h"

namespace engine {

struct Bounds {
    Vector3 center{0, 0, 0};
    Vector3 extents{0, 0, 0};

    Vector3 Extents() const { return extents; }
    Vector3 Size() const { return extents * 2.0f; }
    Vector3 Min() const { return center - extents; }
    Vector3 Max() const { return center + extents; }
    // Points on a face count as inside.
    bool Contains(const Vector3& p) const {
        Vector3 lo = Min(), hi = Max();
        return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
    }
    void Encapsulate(const Vector3& p) {
        // Both corners are taken before either field changes. With centre 0 and extent 1 on x,
        // adding 3 gives corners -1 and 3, so centre 1 and extent 2.
        Vector3 lo = glm::min(Min(), p), hi = glm::max(Max(), p);
        center = (lo + hi) * 0.5f;
        extents = (hi - lo) * 0.5f;
    }
};

} // namespace engine
