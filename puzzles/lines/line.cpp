/*
 * Keeps the drawn form of one pair's path: points holds the positions, linePieces the segments
 * between them, and path the cell indices. Segment i joins points i and i + 1. AddPoint grows the
 * points and segments but leaves path alone, so the caller must add the cell there itself, while
 * RemoveElements and ClearPath cut all three together and free the cells. Width and material are
 * read when a segment is made, so SetWidth and SetColor belong before the first AddPoint.
 */
#include "puzzles/lines/line.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "puzzles/lines/game_manager.h"
#include "puzzles/lines/grid_cell.h"
#include "puzzles/lines/level.h"
#include "puzzles/lines/scene_object_util.h"

#include <algorithm>
#include <string>

namespace Weftpath {

VREX_REFLECT(Line) {
    using L = Line;
    t.Base<engine::Behaviour>();
    t.Field("lineWidth", &L::lineWidth);
    t.Field("lineMaterial", &L::lineMaterial);
    t.Field("lineTexture", &L::lineTexture);
    t.Field("numberOfPoints", &L::numberOfPoints);
    t.Field("path", &L::path);
    t.Field("completedLine", &L::completedLine);
    t.Field("index", &L::index);
    t.Field("linePieceTemplate", &L::linePieceTemplate);
}

void Line::AddPoint(const engine::Vector3& point) {
    // A position already on the line is ignored, so repeating a point can't create a segment of no
    // length.
    if (std::find(points.begin(), points.end(), point) != points.end()) return;
    points.push_back(point);
    ++numberOfPoints;
    if (numberOfPoints < 2) return;
    engine::LineRenderer* piece = CreatePiece(numberOfPoints - 2, numberOfPoints - 1);
    // Each segment reaches half a width past both its points, so that the joints of a bent
    // path are closed; the points themselves stay where the cells are.
    engine::Vector3 a = points[points.size() - 2], b = points.back();
    float half = lineWidth / 2;
    // Extends just the axis along which the segment runs. With width 0.2, a step from x = 0.5 to
    // 1.5 is drawn from 0.4 to 1.6, and y, equal at both ends, is unchanged.
    for (int axis = 0; axis < 2; ++axis) {
        if (b[axis] > a[axis]) {
            b[axis] += half;
            a[axis] -= half;
        } else if (b[axis] < a[axis]) {
            b[axis] -= half;
            a[axis] += half;
        }
    }
    piece->SetPositions({a, b});
    linePieces.emplace_back(piece);
}

engine::LineRenderer* Line::CreatePiece(int first, int second) {
    std::string name = "LinePiece-[" + std::to_string(first) + "," + std::to_string(second) + "]";
    engine::GameObject* o = linePieceTemplate.Get()
                                ? engine::Instantiate(*linePieceTemplate.Get(), &transform())
                                : engine::Runtime::Current().CreateObject(name);
    // A copy of the template is given its parent when it is made; a plain new object has to be
    // attached here, so that it moves with the line.
    if (!linePieceTemplate.Get()) o->transform().SetParent(&transform(), false);
    o->SetName(name);
    o->SetActive(true);
    o->transform().SetPosition(transform().Position());
    auto* renderer = o->GetComponent<engine::LineRenderer>();
    if (!renderer) renderer = o->AddComponent<engine::LineRenderer>();
    if (engine::Material* m = lineMaterial.Get()) renderer->SetSharedMaterial(m);
    renderer->SetWidth(lineWidth, lineWidth);
    renderer->SetPositionCount(2);
    return renderer;
}

// Makes a material on first use when none is assigned, so such a line has one of its own and its
// colour doesn't spread to others. An assigned material is recoloured directly.
void Line::SetColor(const engine::Color& color) {
    if (!lineMaterial.Get()) {
        engine::Material* m = engine::Material::New("Sprites/Default");
        m->SetMainTexture(lineTexture.Get());
        lineMaterial = m;
    }
    lineMaterial.Get()->SetColor(color);
}

void Line::SetWidth(float width) {
    // Segments already drawn keep the width they were made with.
    lineWidth = width;
}

int Line::GetFirstPathElement() const {
    return path.empty() ? -1 : path.front();
}

int Line::GetLastPathElement() const {
    return path.empty() ? -1 : path.back();
}

namespace {
// A dot at an end of the path shows its pair's own picture again.
void ShowDotSprite(GridCell& cell) {
    const Level* level = GameManager::currentLevel;
    // Empty cells, a missing level and a pair index outside the level's list all end here, before
    // the list is indexed.
    if (cell.isEmpty || !level || cell.elementPairIndex < 0 ||
        std::size_t(cell.elementPairIndex) >= level->dotsPairs.size())
        return;
    if (engine::GameObject* content = SceneObjectUtil::FindChildByTag(&cell.gameObject(), "GridCellContent"))
        if (auto* sprite = content->GetComponent<engine::SpriteRenderer>())
            sprite->sprite = level->dotsPairs[std::size_t(cell.elementPairIndex)].sprite;
}
} // namespace

// Returns the line to its undrawn state. The cells are freed before path is emptied, because path
// is the record of which cells to free.
void Line::ClearPath() {
    numberOfPoints = 0;
    for (auto& piece : linePieces)
        if (engine::LineRenderer* p = piece.Get()) engine::Destroy(&p->gameObject());
    linePieces.clear();
    points.clear();
    for (std::size_t i = 0; i < path.size(); ++i)
        if (GridCell* cell = GameManager::Cell(path[i])) {
            if (i == 0 || i + 1 == path.size()) ShowDotSprite(*cell);
            ResetGridCell(*cell);
        }
    completedLine = false;
    path.clear();
}

// Cuts the path back so that cellIndex becomes its last cell. With path 0 3 4 1 and cellIndex 4,
// position 3 goes: cell 1 is freed, and point 3 and segment 2 are removed. A cell that isn't on
// the path leaves first at -1, so the whole path goes.
void Line::RemoveElements(int cellIndex) {
    auto found = std::find(path.begin(), path.end(), cellIndex);
    long first = found == path.end() ? -1 : long(found - path.begin());
    // Going from the end keeps the positions still to be visited valid while elements are erased.
    for (long i = long(path.size()) - 1; i > first; --i) {
        if (GridCell* cell = GameManager::Cell(path[std::size_t(i)])) ResetGridCell(*cell);
        if (i < long(points.size())) points.erase(points.begin() + i);
        if (i >= 1 && std::size_t(i - 1) < linePieces.size()) {
            if (engine::LineRenderer* p = linePieces[std::size_t(i - 1)].Get())
                engine::Destroy(&p->gameObject());
            linePieces.erase(linePieces.begin() + (i - 1));
        }
        path.erase(path.begin() + i);
    }
    // AddPoint names and counts segments from this number, so it must match points again after a
    // cut.
    numberOfPoints = static_cast<int>(points.size());
}

void Line::ResetGridCell(GridCell& cell) {
    cell.currentlyUsed = false;
    // A dot keeps its target and line index, so it can start its line again after the path is
    // erased.
    if (cell.isEmpty) {
        cell.tragetIndex = -1;
        cell.gridLineIndex = -1;
    }
    if (engine::Transform* background = cell.transform().Find("background"))
        if (auto* sprite = background->gameObject().GetComponent<engine::SpriteRenderer>()) {
            sprite->color = engine::Color::White();
            sprite->SetEnabled(false);
        }
}

} // namespace Weftpath
