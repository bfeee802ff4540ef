/*
 * Runs a table of finished levels through both rating functions, so the level numbering and the
 * dialog numbering are checked against the same expected stars.
 */
#include "puzzles/lines/stars_rating.h"

#include <gtest/gtest.h>

namespace Weftpath {
namespace {

TEST(StarsRating, SecondsAndMovesAgainstTheCells) {
    using S = TableLevel::StarsNumber;
    // For 25 cells the limits are 50 and 75, and rows sit on and beside them; the last row's sum
    // would overflow an int.
    struct Case {
        int seconds, moves, cells;
        S stars;
    } cases[] = {
        {30, 20, 25, S::THREE},
        {0, 0, 25, S::THREE},
        {31, 20, 25, S::TWO},
        {40, 34, 25, S::TWO},
        {40, 35, 25, S::ONE},
        {500, 9, 25, S::ONE},
        {2147483647, 2147483647, 900, S::ONE},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StarsRating::GetLevelStarsRating(c.seconds, c.moves, c.cells), c.stars)
            << c.seconds << "+" << c.moves << " on " << c.cells;
        // The dialog counts from ONE = 0.
        EXPECT_EQ(static_cast<int>(StarsRating::GetAwesomeDialogStarsRating(c.seconds, c.moves, c.cells)),
                  static_cast<int>(c.stars) - 1);
    }
}

} // namespace
} // namespace Weftpath
