#pragma once
// The path of one pair: the cells it runs through, from its starting dot, and its points.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

#include <vector>

namespace Weftpath {

class GridCell;

class Line : public engine::Behaviour {
public:
    float lineWidth = 0;
    engine::Color lineColor = engine::Color::White();
    std::vector<engine::Vector3> points;
    int numberOfPoints = 0;
    std::vector<int> path;
    bool completedLine = false;
    int index = 0;

    void AddPoint(const engine::Vector3& point);
    void SetColor(const engine::Color& color);
    void SetWidth(float width);
    int GetFirstPathElement() const;
    int GetLastPathElement() const;
    void ClearPath();
    void RemoveElements(int cellIndex);
    static void ResetGridCell(GridCell& cell);
};

} // namespace Weftpath
