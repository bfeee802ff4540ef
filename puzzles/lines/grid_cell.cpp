/*
 * Keeps a cell's neighbours on a grid numbered row by row and returns the cell to its unused
 * state. DefineAdjacents must run before OneOfAdjacents, which searches the list it fills and so
 * accepts only straight single steps.
 */
#include "puzzles/lines/grid_cell.h"

#include "engine/core/reflect.h"

#include <algorithm>

namespace Weftpath {

VREX_REFLECT(GridCell) {
    using C = GridCell;
    t.Base<engine::Behaviour>();
    t.Field("index", &C::index);
    t.Field("isEmpty", &C::isEmpty);
    t.Field("currentlyUsed", &C::currentlyUsed);
    t.Field("gridLineIndex", &C::gridLineIndex);
    t.Field("elementPairIndex", &C::elementPairIndex);
    t.Field("tragetIndex", &C::tragetIndex);
    t.Field("topBackgroundColor", &C::topBackgroundColor);
    t.Field("adjacents", &C::adjacents);
}

void GridCell::DefineAdjacents(int row, int column, int rows, int columns) {
    adjacents.clear();
    AddAdjacent(row, column + 1, rows, columns);
    AddAdjacent(row, column - 1, rows, columns);
    AddAdjacent(row - 1, column, rows, columns);
    AddAdjacent(row + 1, column, rows, columns);
}

void GridCell::AddAdjacent(int row, int column, int rows, int columns) {
    // The column check stops wrapping: with 3 columns, row 0, column 3 would become index 3, the
    // first cell of the next row.
    if (row < 0 || column < 0 || row >= rows || column >= columns) return;
    adjacents.push_back(row * columns + column);
}

bool GridCell::OneOfAdjacents(int cellIndex) const {
    return std::find(adjacents.begin(), adjacents.end(), cellIndex) != adjacents.end();
}

void GridCell::Reset() {
    currentlyUsed = false;
    // Dots keep their target and line, which belong to the level and not to a drawn path.
    if (!isEmpty) return;
    tragetIndex = -1;
    gridLineIndex = -1;
}

} // namespace Weftpath
