#pragma once
// Lays the active children of its rect out in a grid of equal cells, row by row from the top
// left, so rows made at run time (one per key binding) each get a place of their own.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {

class GridLayoutGroup : public Behaviour {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing{0, 0};
    // Cells per row; at least 1.
    int constraintCount = 1;

    void LateUpdate() override;
    // Places the children now (children made this frame are placed before they are drawn).
    void SetLayout();
};

} // namespace engine
