#pragma once
// One cell of the line-drawing grid: a dot, an empty cell, or a blocked one.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

#include <vector>

namespace Weftpath {

class GridCell : public engine::Behaviour {
public:
    int index = 0;
    bool isEmpty = true;
    bool currentlyUsed = false;
    int gridLineIndex = -1;
    int elementPairIndex = -1;
    int tragetIndex = -1;
    engine::Color topBackgroundColor = engine::Color::White();
    std::vector<int> adjacents;

    // Right, left, up, down, each when inside the grid.
    void DefineAdjacents(int row, int column, int rows, int columns);
    void AddAdjacent(int row, int column, int rows, int columns);
    bool OneOfAdjacents(int cellIndex) const;
    void Reset();
};

} // namespace Weftpath
