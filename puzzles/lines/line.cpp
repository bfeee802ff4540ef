#include "puzzles/lines/line.h"

#include "engine/core/reflect.h"
#include "puzzles/lines/game_manager.h"
#include "puzzles/lines/grid_cell.h"

#include <algorithm>

namespace Weftpath {

VREX_REFLECT(Line) {
    using L = Line;
    t.Base<engine::Behaviour>();
    t.Field("lineWidth", &L::lineWidth);
    t.Field("numberOfPoints", &L::numberOfPoints);
    t.Field("path", &L::path);
    t.Field("completedLine", &L::completedLine);
    t.Field("index", &L::index);
}

void Line::AddPoint(const engine::Vector3& point) {
    if (std::find(points.begin(), points.end(), point) != points.end()) return;
    points.push_back(point);
    ++numberOfPoints;
}

void Line::SetColor(const engine::Color& color) {
    lineColor = color;
}

void Line::SetWidth(float width) {
    lineWidth = width;
}

int Line::GetFirstPathElement() const {
    return path.empty() ? -1 : path.front();
}

int Line::GetLastPathElement() const {
    return path.empty() ? -1 : path.back();
}

void Line::ClearPath() {
    numberOfPoints = 0;
    points.clear();
    for (int cellIndex : path)
        if (GridCell* cell = GameManager::Cell(cellIndex)) ResetGridCell(*cell);
    completedLine = false;
    path.clear();
}

void Line::RemoveElements(int cellIndex) {
    auto found = std::find(path.begin(), path.end(), cellIndex);
    long first = found == path.end() ? -1 : long(found - path.begin());
    for (long i = long(path.size()) - 1; i > first; --i) {
        if (GridCell* cell = GameManager::Cell(path[std::size_t(i)])) ResetGridCell(*cell);
        if (i < long(points.size())) points.erase(points.begin() + i);
        path.erase(path.begin() + i);
    }
    numberOfPoints = static_cast<int>(points.size());
}

void Line::ResetGridCell(GridCell& cell) {
    cell.currentlyUsed = false;
    if (cell.isEmpty) {
        cell.tragetIndex = -1;
        cell.gridLineIndex = -1;
    }
}

} // namespace Weftpath
