#pragma once
// The levels of one mission and the grid size they are played on.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "puzzles/lines/level.h"

#include <vector>

namespace Weftpath {

class LevelsManager : public engine::Behaviour {
public:
    int numberOfRows = 5;
    int numberOfCols = 5;
    std::vector<Level> levels;
    engine::Handle<engine::Object> defaultSprite;
    bool createRandomColor = true;

    static constexpr int rowsLimit = 30;
    static constexpr int colsLimit = 30;
};

} // namespace Weftpath
