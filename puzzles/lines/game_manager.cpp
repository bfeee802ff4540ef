/*
 * Turns the wanted mission and level into a grid of cells, one line per pair of dots, and a marker
 * that follows the pointer, then runs the drag from press to release. Update sends the pointer
 * through RayCast and CellUnder to CellHit, which stores the cell in currentGridCell before the
 * press or move rule reads it. Cells and lines refer to one another by integer position in the
 * static gridCells and gridLines, so both lists are emptied and refilled together for a level,
 * cells first. Joining a pair leads to CheckLevelComplete, which stops input, starts the closing
 * sequence and stores the result once the lines are all complete.
 */
#include "puzzles/lines/game_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text_mesh.h"
#include "engine/ui/rect_point.h"
#include "engine/ui/rect_transform.h"
#include "framework/vrex_game_manager.h"
#include "puzzles/lines/black_area.h"
#include "puzzles/lines/data_manager.h"
#include "puzzles/lines/grid_cell.h"
#include "puzzles/lines/level.h"
#include "puzzles/lines/levels_manager.h"
#include "puzzles/lines/levels_table.h"
#include "puzzles/lines/line.h"
#include "puzzles/lines/mission.h"
#include "puzzles/lines/scene_object_util.h"
#include "puzzles/lines/stars_rating.h"
#include "puzzles/lines/table_level.h"
#include "puzzles/lines/timer.h"

#include <algorithm>
#include <cmath>
#include <string>

using engine::GameObject;
using engine::Log;

namespace Weftpath {

// One row of BlockIndex. A 1 at position j of row i blocks the cell in column j, so with four
// columns the row 0,1,0,0 blocks its second cell. Rows or entries missing from the data leave
// their cells open.
VREX_REFLECT(GameManager::MultiDimensionalInt) {
    t.Field("intArray", &GameManager::MultiDimensionalInt::intArray);
}

// Names and members are tied by hand here, so a renamed member needs its entry changed too. The
// drag's handles and gridSize are left out: ResetGameContents empties the handles for a new level,
// and OnEnable measures the size.
VREX_REFLECT(GameManager) {
    using G = GameManager;
    t.Base<engine::Behaviour>();
    // After the missions have their ids and sizes.
    t.Order(20);
    t.Field("gridCellTemplate", &G::gridCellTemplate);
    t.Field("gridCellZPosition", &G::gridCellZPosition);
    t.Field("gridCellTopBackgroundAlpha", &G::gridCellTopBackgroundAlpha);
    t.Field("gridLineTemplate", &G::gridLineTemplate);
    t.Field("gridLineZPosition", &G::gridLineZPosition);
    t.Field("gridLineWidthFactor", &G::gridLineWidthFactor);
    t.Field("cellContentTemplate", &G::cellContentTemplate);
    t.Field("cellContentScaleFactor", &G::cellContentScaleFactor);
    t.Field("cellContentZPosition", &G::cellContentZPosition);
    t.Field("draggingElementTemplate", &G::draggingElementTemplate);
    t.Field("draggingElementAlpha", &G::draggingElementAlpha);
    t.Field("draggingElementZPosition", &G::draggingElementZPosition);
    t.Field("draggingElementScaleFactor", &G::draggingElementScaleFactor);
    t.Field("grid", &G::grid);
    t.Field("gridContentsTransform", &G::gridContentsTransform);
    t.Field("gridTopPivotTransform", &G::gridTopPivotTransform);
    t.Field("gridBottomPivotTransform", &G::gridBottomPivotTransform);
    t.Field("gridLinesTransfrom", &G::gridLinesTransfrom);
    t.Field("effectsAudioSource", &G::effectsAudioSource);
    t.Field("draggingElement", &G::draggingElement);
    t.Field("draggingElementSpriteRenderer", &G::draggingElementSpriteRenderer);
    t.Field("waterBubbleSFX", &G::waterBubbleSFX);
    t.Field("connectedSFX", &G::connectedSFX);
    t.Field("BlockIndex", &G::BlockIndex);
    t.Field("Missions", &G::Missions);
    t.Field("level", &G::level);
    t.Field("CameraObj", &G::CameraObj);
    t.Field("gatePath_2", &G::gatePath_2);
    t.Field("canvasControll", &G::canvasControll);
    t.Field("isRunning", &G::isRunning);
    t.Field("clickMoving", &G::clickMoving);
    t.Field("drawDraggingElement", &G::drawDraggingElement);
    t.Field("levelLockedSFX", &G::levelLockedSFX);
    t.Method("CreateNewLevel", &G::CreateNewLevel);
    t.Method("NextLevel", &G::NextLevel);
    t.Method("PreviousLevel", &G::PreviousLevel);
    t.Method("RefreshGrid", &G::RefreshGrid);
}

// Row-major order: the cell at row i and column j sits at i * numberOfColumns + j, and its own
// index field holds the same number. With 5 columns, row 2 and column 3 give 13.
std::vector<engine::Handle<GridCell>> GameManager::gridCells;
// Held in the order of the level's pairs, so a pair's number is also the position of its line.
std::vector<engine::Handle<Line>> GameManager::gridLines;
// Being static, the grid's lists, sizes and counters belong to the class. Two boards enabled at
// once would overwrite each other's state.
int GameManager::numberOfRows = 0;
int GameManager::numberOfColumns = 0;
// Goes up by one for a press on a dot or a used cell, for a cell added to a line and for a step
// back onto the line's own path. A line over three cells drawn without detours counts 3.
int GameManager::movements = 0;
// Points into the wanted mission's levels vector and owns nothing, so that vector must not grow or
// go away while a level is played. Null means that no playable level is set up.
const Level* GameManager::currentLevel = nullptr;

// Level data and stored paths can hold any index, so callers rely on null for a number off the
// grid as well as for a cell that is gone.
GridCell* GameManager::Cell(int index) {
    if (index < 0 || std::size_t(index) >= gridCells.size()) return nullptr;
    return gridCells[std::size_t(index)].Get();
}

// Gives null for a cell without a line, such as a blocked one; the press and move rules use that
// to tell blocked cells from drawn ones.
Line* GameManager::LineOf(const GridCell& cell) {
    if (cell.gridLineIndex < 0 || std::size_t(cell.gridLineIndex) >= gridLines.size()) return nullptr;
    return gridLines[std::size_t(cell.gridLineIndex)].Get();
}

void GameManager::Awake() {
    // A source set beforehand wins. Otherwise the second source on the AudioSources object is
    // taken; with fewer than two the handle stays empty and PlaySound uses full volume.
    if (effectsAudioSource.Get()) return;
    if (GameObject* sources = engine::Runtime::Current().Find("AudioSources")) {
        auto all = sources->GetComponents<engine::AudioSource>();
        if (all.size() > 1) effectsAudioSource = all[1];
    }
}

// The house names its mission and level here; the mini-game's own board scene leaves them unset,
// so the level chosen in its menus is the one played instead of being overwritten.
void GameManager::OnEnable() {
    // The wanted mission and level must be settled before the code further down, which reads the
    // grid's size from the mission and builds the level at once.
    if (GameObject* m = Missions.Get()) {
        m->SetActive(true);
        Mission::Want(m->GetComponent<Mission>());
    }
    if (GameObject* l = level.Get()) {
        l->SetActive(true);
        TableLevel::wantedLevel = l->GetComponent<TableLevel>();
        if (TableLevel* wanted = TableLevel::wantedLevel.Get()) LevelsTable::currentLevelID = wanted->ID;
    }
    // Comes before the measuring below, which needs both pivots.
    LookUpSceneParts();
    Mission* mission = Mission::wantedMission.Get();
    if (mission) {
        numberOfRows = mission->rowsNumber;
        numberOfColumns = mission->colsNumber;
        if (GameObject* g = grid.Get())
            g->SetName(std::to_string(numberOfRows) + "x" + std::to_string(numberOfColumns) + "-Grid");
    }
    // The two pivots are opposite corners of the board. With the top one at (-2, 3) and the bottom
    // one at (2, -1) the size is 4 by 4. If either is missing, gridSize keeps its earlier value,
    // which starts at zero and would give the cells no extent.
    if (auto* top = gridTopPivotTransform.Get())
        if (auto* bottom = gridBottomPivotTransform.Get()) {
            auto a = top->Position(), b = bottom->Position();
            gridSize = {std::abs(a.x - b.x), std::abs(a.y - b.y)};
        }
    CreateNewLevel();
}

// Fills in just the handles that are still empty, so references set in the scene take precedence.
// The fallback goes by object name, so renaming one of these objects in a scene breaks it. The
// grid comes first because Contents is looked for beneath it.
void GameManager::LookUpSceneParts() {
    auto& rt = engine::Runtime::Current();
    if (!grid.Get()) grid = rt.Find("Grid");
    if (!gridContentsTransform.Get() && grid.Get())
        if (engine::Transform* c = grid.Get()->transform().Find("Contents")) gridContentsTransform = c;
    if (!gridTopPivotTransform.Get())
        if (GameObject* o = rt.Find("GridTopPivot")) gridTopPivotTransform = &o->transform();
    if (!gridBottomPivotTransform.Get())
        if (GameObject* o = rt.Find("GridBottomPivot")) gridBottomPivotTransform = &o->transform();
    if (!gridLinesTransfrom.Get())
        if (GameObject* o = rt.Find("GridLines")) gridLinesTransfrom = &o->transform();
}

// Starts the wanted level from scratch, on first enable and for the next and previous level alike.
// It uses numberOfRows and numberOfColumns as they stand, since OnEnable sets them from the
// mission.
void GameManager::CreateNewLevel() {
    movements = 0;
    // A finished level hid the grid's contents; the next one is built into them.
    if (engine::Transform* contents = gridContentsTransform.Get()) contents->gameObject().SetActive(true);
    // Each level is rated on its own time, not on the time since the timer first woke.
    if (Timer* timer = engine::FindObjectOfType<Timer>()) {
        timer->Stop();
        timer->Starting();
    }
    // The order matters: old cells and lines must leave the lists before new ones are added, or
    // positions would no longer match indices, and the pairs look up cells that the grid has just
    // made.
    ResetGameContents();
    BuildTheGrid();
    SettingUpPairs();
    // SettingUpPairs reports failure by leaving currentLevel null. Input is not switched on then,
    // as a board without its pairs cannot be played.
    if (!currentLevel) {
        Log::Error("Make sure you selected a level");
        return;
    }
    isRunning = true;
}

void GameManager::ResetGameContents() {
    auto& rt = engine::Runtime::Current();
    // Objects are found by tag, not through the lists, so BuildTheGrid and CreateGridLine have to
    // tag what they make or it would outlive its level.
    for (GameObject* o : rt.FindGameObjectsWithTag("GridCell"))
        engine::Destroy(o);
    for (GameObject* o : rt.FindGameObjectsWithTag("GridLine"))
        engine::Destroy(o);
    gridCells.clear();
    gridLines.clear();
    // These handles refer to cells and lines of the old board; a drag must not carry over to the
    // new one.
    currentLine = {};
    currentGridCell = {};
    previousGridCell = {};
}

void GameManager::BuildTheGrid() {
    Log::Info("Building the Grid " + std::to_string(numberOfRows) + "x" + std::to_string(numberOfColumns));
    // An unusable size builds nothing and also keeps the divisions below away from zero. Cell then
    // returns null for the dots, so a level with pairs is rejected in SettingUpPairs.
    if (numberOfRows <= 0 || numberOfColumns <= 0 || numberOfRows > LevelsManager::rowsLimit ||
        numberOfColumns > LevelsManager::colsLimit)
        return;
    auto& rt = engine::Runtime::Current();
    float w = gridSize.x / float(numberOfColumns), h = gridSize.y / float(numberOfRows);
    engine::Vector3 top =
        gridTopPivotTransform.Get() ? gridTopPivotTransform.Get()->Position() : engine::Vector3{};
    engine::Transform* parent = gridContentsTransform.Get();
    // Rows run downwards and columns to the right from the top pivot, and the half steps put the
    // position at a cell's centre. With the pivot at (-2, 3), a 4 by 4 size and four rows and
    // columns, w and h are 1, the first cell lies at (-1.5, 2.5) and the cell at row 1, column 2
    // at (0.5, 1.5).
    for (int i = 0; i < numberOfRows; ++i)
        for (int j = 0; j < numberOfColumns; ++j) {
            int index = i * numberOfColumns + j;
            GameObject* o = gridCellTemplate.Get() ? engine::Instantiate(*gridCellTemplate.Get(), parent)
                                                   : rt.CreateObject("GridCell");
            if (!gridCellTemplate.Get() && parent) o->transform().SetParent(parent);
            o->SetActive(true);
            // The name counts from 1 while the index counts from 0, so GridCell-1 is the cell of
            // index 0.
            o->SetName("GridCell-" + std::to_string(index + 1));
            o->SetTag("GridCell");
            o->transform().SetPosition(
                {top.x + w * float(j) + w / 2, top.y - h * float(i) - h / 2, gridCellZPosition});
            o->transform().SetLocalScale({w, h, 1});
            GridCell* cell = o->GetComponent<GridCell>();
            if (!cell) cell = o->AddComponent<GridCell>();
            cell->index = index;
            cell->DefineAdjacents(i, j, numberOfRows, numberOfColumns);
            // Blocked cells are in use from the start and belong to no line.
            bool blocked = std::size_t(i) < BlockIndex.size() &&
                           std::size_t(j) < BlockIndex[std::size_t(i)].intArray.size() &&
                           BlockIndex[std::size_t(i)].intArray[std::size_t(j)] == 1;
            if (blocked) cell->currentlyUsed = true;
            gridCells.emplace_back(cell);
        }
}

// Ties the level's dots to their cells and creates the content and the line of each pair.
// currentLevel is cleared first and again on a bad pair, so it ends non-null only if the loop got
// through the whole list.
void GameManager::SettingUpPairs() {
    Log::Info("Setting up the Cells Pairs");
    currentLevel = nullptr;
    Mission* mission = Mission::wantedMission.Get();
    TableLevel* wanted = TableLevel::wantedLevel.Get();
    LevelsManager* levels = mission ? mission->levelsManagerComponent.Get() : nullptr;
    // Level IDs count from 1 and the vector from 0: ID 3 is levels[2]. An ID of 0 or one past the
    // last level is refused before it can index the vector.
    if (!levels || !wanted || wanted->ID < 1 || std::size_t(wanted->ID) > levels->levels.size()) {
        Log::Error("level is undefined");
        return;
    }
    currentLevel = &levels->levels[std::size_t(wanted->ID - 1)];
    int k = 0;
    float contentScale = cellContentScaleFactor;
    for (const auto& pair : currentLevel->dotsPairs) {
        GridCell* first = Cell(pair.firstDot.index);
        GridCell* second = Cell(pair.secondDot.index);
        // Designer data: a dot outside the grid makes its pair unplayable, not the board.
        if (!first || !second || first == second) {
            Log::Error("Pair " + std::to_string(k + 1) + " has a dot outside the grid");
            currentLevel = nullptr;
            return;
        }
        // Each dot gets the other's index as its target, so a line can be drawn from either end.
        // For dots in cells 0 and 2, cell 0 aims at 2 and cell 2 at 0. Clearing currentlyUsed also
        // frees a dot that BuildTheGrid had marked as blocked.
        for (auto [dot, other] : {std::pair{first, second}, std::pair{second, first}}) {
            dot->gridLineIndex = k;
            dot->elementPairIndex = k;
            dot->isEmpty = false;
            dot->currentlyUsed = false;
            dot->topBackgroundColor = pair.lineColor;
            dot->tragetIndex = other->index;
        }
        float scale = CreateCellContent(*first, pair, k, true);
        CreateCellContent(*second, pair, k, false);
        // Must run once per pair and in this order, because the dots already hold k as the
        // position of their line. With the default factors and square cells, the content's scale
        // of 0.6 gives a line width of 0.3.
        CreateGridLine(scale * gridLineWidthFactor, pair.lineColor,
                       "Line " + std::to_string(first->index) + "-" + std::to_string(second->index), k);
        contentScale = scale;
        ++k;
    }
    // Sized from the last pair's content, or from the plain scale factor if the level has no
    // pairs.
    float d = contentScale * draggingElementScaleFactor;
    engine::Color color = mission->missionColor;
    color.a = draggingElementAlpha;
    CreateDraggingElement(color, {d, d, contentScale});
}

// The scale grows with the cell's aspect: a cell of 1 by 1.5 with the factor 0.6 gives 0.6 * 1.5 =
// 0.9, a square one 0.6. A side of zero counts as square, to avoid dividing by it.
float GameManager::CreateCellContent(GridCell& dot, const Level::DotsPair& pair, int pairIndex, bool first) {
    engine::Vector3 cellScale = dot.transform().LocalScale();
    float larger = std::max(cellScale.x, cellScale.y), smaller = std::min(cellScale.x, cellScale.y);
    float s = cellContentScaleFactor * (smaller > 0 ? larger / smaller : 1.0f);
    GameObject* content = cellContentTemplate.Get()
                              ? engine::Instantiate(*cellContentTemplate.Get(), &dot.transform())
                              : engine::Runtime::Current().CreateObject("Content");
    if (!cellContentTemplate.Get()) content->transform().SetParent(&dot.transform(), false);
    content->SetActive(true);
    content->SetTag("GridCellContent");
    content->SetName("Pair" + std::to_string(pairIndex + 1) + (first ? "-FirstElement" : "-SecondElement"));
    content->transform().SetLocalPosition({0, 0, cellContentZPosition});
    content->transform().SetLocalScale({s, s, s});
    auto* sprite = content->GetComponent<engine::SpriteRenderer>();
    if (!sprite) sprite = content->AddComponent<engine::SpriteRenderer>();
    sprite->sprite = pair.sprite;
    sprite->color = pair.applyColorOnSprite ? pair.color : engine::Color::White();
    if (engine::Transform* number = content->transform().Find("Number"))
        if (auto* text = number->gameObject().GetComponent<engine::TextMesh>()) {
            // currentLevel is already set when SettingUpPairs calls this, which the lookup of
            // showPairsNumber depends on.
            bool shown = currentLevel && currentLevel->showPairsNumber;
            text->text = shown ? std::to_string(pairIndex + 1) : "";
            // The complement of the pair's colour, to stand out from it: a red part of 0.2 becomes
            // 0.8. Alpha is fixed at 1, whatever the pair's own alpha.
            text->color = {1 - pair.color.r, 1 - pair.color.g, 1 - pair.color.b, 1};
        }
    return s;
}

// The marker is kept from level to level: an existing one is reused and merely gets the new scale
// and colour. It ends inactive, and DrawDraggingElement shows it once a cell has been hit.
void GameManager::CreateDraggingElement(const engine::Color& color, const engine::Vector3& scale) {
    if (!draggingElement.Get()) draggingElement = engine::Runtime::Current().Find("DraggingElement", true);
    if (!draggingElement.Get()) {
        GameObject* scene = engine::Runtime::Current().Find("GameScene", true);
        GameObject* o =
            draggingElementTemplate.Get()
                ? engine::Instantiate(*draggingElementTemplate.Get(), scene ? &scene->transform() : nullptr)
                : engine::Runtime::Current().CreateObject("DraggingElement");
        if (!draggingElementTemplate.Get() && scene) o->transform().SetParent(&scene->transform(), false);
        o->SetName("DraggingElement");
        draggingElement = o;
    }
    GameObject* element = draggingElement.Get();
    element->transform().SetLocalScale(scale);
    auto* sprite = element->GetComponent<engine::SpriteRenderer>();
    if (!sprite) sprite = element->AddComponent<engine::SpriteRenderer>();
    draggingElementSpriteRenderer = sprite;
    sprite->color = color;
    element->SetActive(false);
}

void GameManager::ShowDraggingElement(bool shown) {
    if (GameObject* element = draggingElement.Get()) element->SetActive(shown);
}

void GameManager::DrawDraggingElement(const engine::Vector3& pointer) {
    GameObject* element = draggingElement.Get();
    engine::Camera* camera = engine::Camera::Main();
    if (!element || !camera) return;
    ShowDraggingElement(true);
    engine::Transform* board = gridContentsTransform.Get();
    engine::Vector3 world = camera->ScreenToWorldPoint(pointer);
    // On a board seen at an angle the element follows the finger on the board's own plane.
    engine::Vector2 local;
    if (board && engine::ScreenPointToLocalPointInRectangle(*board, {pointer.x, pointer.y}, camera, &local))
        world = board->TransformPoint({local, 0});
    // Set after either way of finding the point, so the marker's depth does not depend on the
    // camera or on the board's tilt.
    world.z = draggingElementZPosition;
    element->transform().SetPosition(world);
}

// A clip that is not set means silence. The effects source supplies just its volume here; the clip
// is not played through it.
void GameManager::PlaySound(engine::AudioClip* clip) {
    if (!clip) return;
    engine::AudioSource* effects = effectsAudioSource.Get();
    engine::AudioSource::PlayClipAtPoint(clip, {0, 0, 0}, effects ? effects->volume : 1.0f);
}

// Appends to gridLines, and LineOf later finds the line by that position, so pairIndex has to
// equal the list's size at the time of the call.
Line* GameManager::CreateGridLine(float width, const engine::Color& color, const std::string& name,
                                  int pairIndex) {
    engine::Transform* parent = gridLinesTransfrom.Get();
    GameObject* o = gridLineTemplate.Get() ? engine::Instantiate(*gridLineTemplate.Get(), parent)
                                           : engine::Runtime::Current().CreateObject(name);
    if (!gridLineTemplate.Get() && parent) o->transform().SetParent(parent);
    o->SetActive(true);
    o->SetName(name);
    o->SetTag("GridLine");
    if (GameObject* g = grid.Get()) o->transform().SetPosition(g->transform().Position());
    Line* line = o->GetComponent<Line>();
    if (!line) line = o->AddComponent<Line>();
    line->lineWidth = width;
    line->SetColor(color);
    line->index = pairIndex;
    gridLines.emplace_back(line);
    return line;
}

void GameManager::Update() {
    // With no cells or lines there is nothing to draw on. isRunning is also what shuts out input
    // once the level is complete.
    if (!isRunning || gridLines.empty() || gridCells.empty()) return;
    // Press and release are handled before the move. A press on a dot sets clickMoving, so a move
    // follows in the same frame and ends early because the cell has not changed; a release clears
    // it, so no cell is added after the button is up.
    if (engine::Input::GetMouseButtonDown(0))
        RayCast(engine::Input::MousePosition(), ClickType::Began);
    else if (engine::Input::GetMouseButtonUp(0))
        Release(currentLine.Get());
    if (clickMoving) RayCast(engine::Input::MousePosition(), ClickType::Moved);
    if (drawDraggingElement)
        DrawDraggingElement(engine::Input::MousePosition());
    else
        ShowDraggingElement(false);
}

// A point query over the cells' own squares as the main camera sees them (a cell spans its
// unit square, scaled), so a cell is hit whatever its depth, whether or not it has a collider,
// and on a board seen at an angle as well as straight on.
void GameManager::RayCast(const engine::Vector3& pointer, ClickType type) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    // Off the board nothing changes: the drag stays as it was and goes on when the pointer comes
    // back to a cell next to the last one.
    if (GridCell* cell = CellUnder({pointer.x, pointer.y}, *camera)) CellHit(*cell, type);
}

namespace {
// Takes a null cell and answers no, so lookups can be passed in unchecked. A cell scaled to 2 by
// 1.5 reaches 1 to either side of its centre and 0.75 up and down.
bool CellContains(GridCell* cell, engine::Vector2 screen, const engine::Camera& camera) {
    static const engine::Rect unit{-0.5f, -0.5f, 1, 1};
    return cell && cell->gameObject().CompareTag("GridCell") &&
           engine::RectangleContainsScreenPoint(cell->transform(), unit, screen, &camera);
}
} // namespace

// The cells are laid out in rows and columns at one pitch from the first cell, so the pointer's
// point in the first cell's plane names its row and column; only that cell is tested then. A
// drag asks this on every frame, and a scan of every cell grows with the board.
GridCell* GameManager::CellUnder(engine::Vector2 screen, const engine::Camera& camera) {
    const int rows = numberOfRows, cols = numberOfColumns;
    GridCell* first = gridCells.empty() ? nullptr : gridCells.front().Get();
    GridCell* nextInRow = cols > 1 ? Cell(1) : nullptr;
    GridCell* nextInColumn = rows > 1 ? Cell(cols) : nullptr;
    engine::Vector2 local;
    // The shortcut needs a complete list, the first cell and its neighbour along each direction
    // that has more than one cell. If one of these is missing, the scan at the end answers
    // instead.
    if (first && rows > 0 && cols > 0 && gridCells.size() == static_cast<std::size_t>(rows) * cols &&
        (cols == 1 || nextInRow) && (rows == 1 || nextInColumn) &&
        engine::ScreenPointToLocalPointInRectangle(first->transform(), screen, &camera, &local)) {
        const engine::Transform& origin = first->transform();
        // The pitch is measured in the first cell's own units, so the cells' size and the board's
        // tilt are already accounted for. A single column or row has no neighbour to measure and
        // takes 1. The sign is turned for rows because they run downwards.
        const float across =
            nextInRow ? origin.InverseTransformPoint(nextInRow->transform().Position()).x : 1;
        const float down =
            nextInColumn ? -origin.InverseTransformPoint(nextInColumn->transform().Position()).y : 1;
        // A pitch of zero or one that is not finite cannot be divided by; such a board goes to the
        // scan.
        if (std::isfinite(across) && std::isfinite(down) && std::abs(across) > 1e-6f &&
            std::abs(down) > 1e-6f) {
            // Counted in cells from the centre of the first one, so rounding gives the column: 2.3
            // is column 2. Clamping keeps a far-off pointer within what an int can hold and still
            // outside the grid, so with 4 columns it ends at -2 or 5 and the loops below find
            // nothing.
            const float x = std::clamp(local.x / across, -2.0f, cols + 1.0f);
            const float y = std::clamp(-local.y / down, -2.0f, rows + 1.0f);
            const int col = static_cast<int>(std::lround(x)), row = static_cast<int>(std::lround(y));
            // On a shared edge both cells hold the point; the neighbours are tried too, in index
            // order, so the first cell that holds it wins as in a scan.
            const bool onEdge =
                std::abs(std::abs(x - col) - 0.5f) < 1e-3f || std::abs(std::abs(y - row) - 0.5f) < 1e-3f;
            const int reach = onEdge ? 1 : 0;
            // Away from an edge this tests one cell. At x = 1.5 rounding gives column 2, and the
            // reach of 1 tries columns 1 to 3 where they exist, so column 1 wins if it holds the
            // point.
            for (int r = std::max(row - reach, 0); r <= std::min(row + reach, rows - 1); ++r)
                for (int c = std::max(col - reach, 0); c <= std::min(col + reach, cols - 1); ++c)
                    if (GridCell* cell = Cell(r * cols + c); CellContains(cell, screen, camera)) return cell;
            return nullptr;
        }
    }
    // A board whose cells are not where the layout puts them (missing, or all in one place).
    for (auto& handle : gridCells)
        if (GridCell* cell = handle.Get(); CellContains(cell, screen, camera)) return cell;
    return nullptr;
}

// previousGridCell is set on a press and not on a move, because the move rule compares the new
// cell with the last one the line accepted.
void GameManager::CellHit(GridCell& cell, ClickType type) {
    currentGridCell = &cell;
    drawDraggingElement = true;
    if (type == ClickType::Began) {
        previousGridCell = &cell;
        GridCellClickBegan();
    } else if (type == ClickType::Moved) {
        GridCellClickMoved();
    }
}

void GameManager::GridCellClickBegan() {
    GridCell* cell = currentGridCell.Get();
    if (!cell) return;
    // A line can start at a dot only. An empty cell that no line uses is passed over and does not
    // count as a movement.
    if (cell->isEmpty && !cell->currentlyUsed) {
        Log::Info("Current grid cell of index " + std::to_string(cell->index) +
                  " is Ignored [Reason : Empty,Not Currently Used]");
        return;
    }
    ++movements;
    if (cell->currentlyUsed) {
        Line* line = LineOf(*cell);
        if (!line) return;
        // Pressing anywhere on a finished line takes it back. The flag has to be cleared first,
        // since Release leaves completed lines alone. No drag begins here; the player presses a
        // dot again to redraw.
        if (line->completedLine) {
            Log::Info("Reset Grid cells of the Line Path of the index " + std::to_string(line->index));
            line->completedLine = false;
            Release(line);
        }
        return;
    }
    if (auto* sprite = draggingElementSpriteRenderer.Get()) {
        engine::Color c = cell->topBackgroundColor;
        c.a = gridCellTopBackgroundAlpha;
        sprite->color = c;
    }
    clickMoving = true;
    cell->currentlyUsed = true;
    // The dot's gridLineIndex was set with its pair, so this is the pair's own line. The dot's
    // cell becomes the first entry of the path.
    if (!currentLine.Get()) currentLine = LineOf(*cell);
    if (Line* line = currentLine.Get()) {
        line->path.push_back(cell->index);
        auto p = cell->transform().Position();
        line->AddPoint({p.x, p.y, gridLineZPosition});
    }
}

// Extends the line by at most one cell per call. An accepted cell inherits the line and the target
// from the one before it, so the target travels along the path. With dots in cells 0 and 2 of one
// row, cell 1 is empty and takes target 2; cell 2 then matches that target, and the path 0, 1, 2
// is complete.
void GameManager::GridCellClickMoved() {
    Line* line = currentLine.Get();
    GridCell* cell = currentGridCell.Get();
    GridCell* previous = previousGridCell.Get();
    if (!line) return Log::Info("Current Line is undefined");
    if (!cell) return Log::Info("Current GridCell is undefined");
    if (!previous) return Log::Info("Previous GridCell is undefined");
    // Staying in the same cell is no move. A pointer that skips over cells is ignored until it
    // reaches a neighbour of the last accepted cell, so the path has no gaps.
    if (cell == previous || !previous->OneOfAdjacents(cell->index)) return;
    if (cell->currentlyUsed) {
        Line* owner = LineOf(*cell);
        // A used cell without a line is a blocked one, and the line cannot enter it.
        if (!owner) return;
        // Going back onto the line's own path shortens it, and drawing continues from that cell.
        if (owner == line) {
            line->RemoveElements(cell->index);
            previousGridCell = cell;
            Log::Info("Remove some Elements from the Line Path of index " + std::to_string(line->index));
            ++movements;
            return;
        }
        Log::Info("Clear the Line Path of index " + std::to_string(owner->index));
        // Crossing another line clears that one, finished or not. The cell must still pass the
        // check below before this line may take it.
        owner->ClearPath();
    }
    // Empty cells are open to any line, but a dot is accepted only if it is the one this line is
    // aiming for. Dots of other pairs therefore act as obstacles.
    if (!(cell->isEmpty || cell->index == previous->tragetIndex)) {
        Log::Info("Current grid cell of index " + std::to_string(cell->index) +
                  " is Ignored [Reason : Not the wanted Traget]");
        return;
    }
    ++movements;
    cell->currentlyUsed = true;
    cell->gridLineIndex = previous->gridLineIndex;
    // The dot that is reached keeps its own target, the opposite dot, so the pair can later be
    // drawn from this end as well.
    if (cell->isEmpty) cell->tragetIndex = previous->tragetIndex;
    cell->topBackgroundColor = previous->topBackgroundColor;
    line->path.push_back(cell->index);
    auto p = cell->transform().Position();
    line->AddPoint({p.x, p.y, gridLineZPosition});
    if (cell->isEmpty) {
        PlaySound(waterBubbleSFX.Get());
        previousGridCell = cell;
        return;
    }
    Log::Info("Two GridCells connected [GridCell " + std::to_string(line->GetFirstPathElement()) +
              " with GridCell " + std::to_string(line->GetLastPathElement()) + "]");
    line->completedLine = true;
    // Has to come before Release, which empties previousGridCell, the source of the colour used
    // here.
    ShowConnected(*line);
    PlaySound(connectedSFX.Get());
    // The line is complete, so there is no path to clear; null just ends the drag.
    Release(nullptr);
    CheckLevelComplete();
}

// Colours the background of the path's cells and gives the dots at its two ends the pair's
// connected sprite. Content or a background that a cell lacks is skipped.
void GameManager::ShowConnected(Line& line) {
    GridCell* previous = previousGridCell.Get();
    engine::Color color = previous ? previous->topBackgroundColor : engine::Color::White();
    color.a = gridCellTopBackgroundAlpha;
    for (std::size_t i = 0; i < line.path.size(); ++i) {
        GridCell* cell = Cell(line.path[i]);
        if (!cell) continue;
        bool end = i == 0 || i + 1 == line.path.size();
        if (end && currentLevel && cell->elementPairIndex >= 0 &&
            std::size_t(cell->elementPairIndex) < currentLevel->dotsPairs.size())
            if (GameObject* content = SceneObjectUtil::FindChildByTag(&cell->gameObject(), "GridCellContent"))
                if (auto* sprite = content->GetComponent<engine::SpriteRenderer>())
                    sprite->sprite =
                        currentLevel->dotsPairs[std::size_t(cell->elementPairIndex)].connectSprite;
        if (engine::Transform* background = cell->transform().Find("background"))
            if (auto* sprite = background->gameObject().GetComponent<engine::SpriteRenderer>()) {
                sprite->color = color;
                sprite->SetEnabled(true);
            }
    }
}

// Ends a drag whatever its outcome. A line that did not reach its target loses its path, while a
// completed one stays. Null is accepted and ends the drag without touching any line.
void GameManager::Release(Line* line) {
    drawDraggingElement = false;
    clickMoving = false;
    ShowDraggingElement(false);
    if (line && !line->completedLine) line->ClearPath();
    currentLine = {};
    currentGridCell = {};
    previousGridCell = {};
}

// Clears the finished lines but keeps the same cells, pairs and timer, unlike CreateNewLevel,
// which builds the board anew.
void GameManager::RefreshGrid() {
    movements = 0;
    for (auto& handle : gridLines)
        if (Line* line = handle.Get(); line && line->completedLine) line->ClearPath();
    currentLine = {};
    currentGridCell = {};
    previousGridCell = {};
    // A finished board would otherwise take no input until it is enabled again.
    if (currentLevel) isRunning = true;
}

void GameManager::NextLevel() {
    int current = LevelsTable::currentLevelID;
    int entries = static_cast<int>(LevelsTable::tableLevels.size());
    Mission* mission = Mission::wantedMission.Get();
    // Without a progress record for the mission there is no way to know the next level is open.
    DataManager::MissionData* record =
        mission ? DataManager::FindMissionDataById(mission->ID, DataManager::filterdMissionsData) : nullptr;
    bool open = false;
    if (record && current > 0 && current < entries) {
        DataManager::LevelData* next = record->FindLevelDataById(current + 1);
        // A level beyond the end of the record counts as open: with 3 levels recorded, level 4 may
        // be entered. One inside the record must be found there and be unlocked.
        open = current + 1 > static_cast<int>(record->levelsData.size()) || (next && !next->isLocked);
    }
    if (!open) return LevelRefused();
    LevelsTable::currentLevelID = current + 1;
    // IDs count from 1 and the table from 0, so the current ID is the position of the next entry:
    // from level 3 to level 4 this reads tableLevels[3].
    TableLevel::wantedLevel = LevelsTable::tableLevels[std::size_t(current)];
    CreateNewLevel();
}

void GameManager::PreviousLevel() {
    int current = LevelsTable::currentLevelID;
    // Level 1 has nothing before it. No lock is checked on the way back.
    if (current <= 1 || static_cast<int>(LevelsTable::tableLevels.size()) < current) return LevelRefused();
    LevelsTable::currentLevelID = current - 1;
    // Two less than the current ID: from level 3 this reads tableLevels[1], the entry for level 2.
    TableLevel::wantedLevel = LevelsTable::tableLevels[std::size_t(current - 2)];
    CreateNewLevel();
}

// A refused change leaves the current board and level as they are. Without a clip it is silent.
void GameManager::LevelRefused() {
    if (engine::AudioClip* clip = levelLockedSFX.Get()) engine::AudioSource::PlayClipAtPoint(clip, {0, 0, 0});
}

void GameManager::CheckLevelComplete() {
    // Completed lines are all that is asked for; cells left empty do not hold the level back. A
    // line that no longer exists counts as unfinished.
    for (auto& handle : gridLines) {
        Line* line = handle.Get();
        if (!line || !line->completedLine) return;
    }
    isRunning = false;
    BlackArea::Show();
    StartCoroutine(LevelComplete());
    int id = TableLevel::wantedLevel.Get() ? TableLevel::wantedLevel.Get()->ID : -1;
    Log::Info("You completed level " + std::to_string(id));
    // The level's stars and the next level's lock go to the progress file now; otherwise no
    // progress would ever be kept and only the first level of a mission could be reached.
    if (Mission* mission = Mission::wantedMission.Get()) {
        // The rating gets the time, the movements and the number of cells, 25 on a 5 by 5 board.
        // It is taken now, before a new level sets movements back to 0 and restarts the timer.
        auto stars = StarsRating::GetLevelStarsRating(Timer::timeInSeconds, movements,
                                                      mission->rowsNumber * mission->colsNumber);
        DataManager::StoreLevelResult(mission->ID, id, stars);
    }
}

// Each object is switched only when it is there: the mini-game's own board scene has no house.
engine::Routine GameManager::LevelComplete() {
    if (GameObject* c = canvasControll.Get()) c->SetActive(true);
    co_await engine::WaitForSeconds(0.5f);
    if (GameObject* c = CameraObj.Get()) c->SetActive(false);
    if (engine::Transform* contents = gridContentsTransform.Get()) contents->gameObject().SetActive(false);
    if (GameObject* g = gatePath_2.Get()) g->SetActive(true);
    if (Vrex_GameManager::IsInitialized())
        if (GameObject* player = Vrex_GameManager::Instance()->Player.Get()) {
            player->SetActive(true);
            // The gate freed the pointer for the board; the look needs it locked again.
            Vrex_GameManager::Instance()->ShowCursor(false);
        }
}

} // namespace Weftpath
