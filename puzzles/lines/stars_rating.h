#pragma once
// The star rule of a finished level: seconds and moves together against the grid's cells.

#include "puzzles/lines/table_level.h"

#include <cstdint>

namespace Weftpath {

// The result dialog's own numbering: ONE is 0.
enum class AwesomeDialogStarsNumber : std::int32_t { ONE = 0, TWO = 1, THREE = 2 };

struct StarsRating {
    static constexpr int minCoefficient = 2;
    static constexpr int maxCoefficient = 3;

    static AwesomeDialogStarsNumber GetAwesomeDialogStarsRating(int seconds, int moves, int cells);
    static TableLevel::StarsNumber GetLevelStarsRating(int seconds, int moves, int cells);
};

} // namespace Weftpath
