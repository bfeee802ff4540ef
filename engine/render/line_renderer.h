#pragma once
// A strip through a list of points, with a width and colour that run from start to end.

#include "engine/render/renderer.h"

#include <vector>

namespace engine {

class LineRenderer : public Renderer {
public:
    std::vector<Vector3> positions;
    float startWidth = 1;
    float endWidth = 1;
    Color startColor = Color::White();
    Color endColor = Color::White();
    bool useWorldSpace = true;
    bool loop = false;

    int PositionCount() const { return static_cast<int>(positions.size()); }
    // New points start at the origin; extra points are dropped.
    void SetPositionCount(int count);
    // An index out of range is logged and ignored.
    void SetPosition(int index, const Vector3& p);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& list) { positions = list; }
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
};

} // namespace engine
