/*
 * Scores a finished level by weighing seconds plus moves against multiples of the cell count. Both
 * public functions share one rule and differ only in how they number the result.
 */
#include "puzzles/lines/stars_rating.h"

namespace Weftpath {
namespace {
// 3, 2 or 1; compared as floating-point numbers so no int sum can overflow.
int Stars(int seconds, int moves, int cells) {
    double sum = double(seconds) + double(moves);
    // With 25 cells, a sum of 50 still earns 3, 74 earns 2 and 75 earns 1.
    if (StarsRating::minCoefficient * double(cells) >= sum) return 3;
    if (StarsRating::maxCoefficient * double(cells) > sum) return 2;
    return 1;
}
} // namespace

AwesomeDialogStarsNumber StarsRating::GetAwesomeDialogStarsRating(int seconds, int moves, int cells) {
    return static_cast<AwesomeDialogStarsNumber>(Stars(seconds, moves, cells) - 1);
}

TableLevel::StarsNumber StarsRating::GetLevelStarsRating(int seconds, int moves, int cells) {
    return static_cast<TableLevel::StarsNumber>(Stars(seconds, moves, cells));
}

} // namespace Weftpath
