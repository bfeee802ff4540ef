#include "puzzles/lines/game_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "framework/vrex_game_manager.h"
#include "puzzles/lines/data_manager.h"
#include "puzzles/lines/grid_cell.h"
#include "puzzles/lines/level.h"
#include "puzzles/lines/levels_manager.h"
#include "puzzles/lines/levels_table.h"
#include "puzzles/lines/line.h"
#include "puzzles/lines/mission.h"
#include "puzzles/lines/stars_rating.h"
#include "puzzles/lines/table_level.h"
#include "puzzles/lines/timer.h"

#include <cmath>
#include <string>

using engine::GameObject;
using engine::Log;

namespace Weftpath {

VREX_REFLECT(GameManager::MultiDimensionalInt) {
    t.Field("intArray", &GameManager::MultiDimensionalInt::intArray);
}

VREX_REFLECT(GameManager) {
    using G = GameManager;
    t.Base<engine::Behaviour>();
    // After the missions have their ids and sizes.
    t.Order(20);
    t.Field("gridCellTemplate", &G::gridCellTemplate);
    t.Field("gridCellZPosition", &G::gridCellZPosition);
    t.Field("gridCellTopBackgroundAlpha", &G::gridCellTopBackgroundAlpha);
    t.Field("gridLineZPosition", &G::gridLineZPosition);
    t.Field("gridLineWidthFactor", &G::gridLineWidthFactor);
    t.Field("grid", &G::grid);
    t.Field("gridContentsTransform", &G::gridContentsTransform);
    t.Field("gridTopPivotTransform", &G::gridTopPivotTransform);
    t.Field("gridBottomPivotTransform", &G::gridBottomPivotTransform);
    t.Field("gridLinesTransfrom", &G::gridLinesTransfrom);
    t.Field("BlockIndex", &G::BlockIndex);
    t.Field("Missions", &G::Missions);
    t.Field("level", &G::level);
    t.Field("CameraObj", &G::CameraObj);
    t.Field("gatePath_2", &G::gatePath_2);
    t.Field("canvasControll", &G::canvasControll);
    t.Field("isRunning", &G::isRunning);
    t.Field("clickMoving", &G::clickMoving);
    t.Field("levelLockedSFX", &G::levelLockedSFX);
    t.Method("CreateNewLevel", &G::CreateNewLevel);
    t.Method("NextLevel", &G::NextLevel);
    t.Method("PreviousLevel", &G::PreviousLevel);
    t.Method("RefreshGrid", &G::RefreshGrid);
}

std::vector<engine::Handle<GridCell>> GameManager::gridCells;
std::vector<engine::Handle<Line>> GameManager::gridLines;
int GameManager::numberOfRows = 0;
int GameManager::numberOfColumns = 0;
int GameManager::movements = 0;
const Level* GameManager::currentLevel = nullptr;

GridCell* GameManager::Cell(int index) {
    if (index < 0 || std::size_t(index) >= gridCells.size()) return nullptr;
    return gridCells[std::size_t(index)].Get();
}

Line* GameManager::LineOf(const GridCell& cell) {
    if (cell.gridLineIndex < 0 || std::size_t(cell.gridLineIndex) >= gridLines.size()) return nullptr;
    return gridLines[std::size_t(cell.gridLineIndex)].Get();
}

// The house names its mission and level here; the mini-game's own board scene leaves them unset,
// so the level chosen in its menus is the one played instead of being overwritten.
void GameManager::OnEnable() {
    if (GameObject* m = Missions.Get()) {
        m->SetActive(true);
        Mission::wantedMission = m->GetComponent<Mission>();
    }
    if (GameObject* l = level.Get()) {
        l->SetActive(true);
        TableLevel::wantedLevel = l->GetComponent<TableLevel>();
        if (TableLevel* wanted = TableLevel::wantedLevel.Get()) LevelsTable::currentLevelID = wanted->ID;
    }
    LookUpSceneParts();
    Mission* mission = Mission::wantedMission.Get();
    if (mission) {
        numberOfRows = mission->rowsNumber;
        numberOfColumns = mission->colsNumber;
        if (GameObject* g = grid.Get())
            g->SetName(std::to_string(numberOfRows) + "x" + std::to_string(numberOfColumns) + "-Grid");
    }
    if (auto* top = gridTopPivotTransform.Get())
        if (auto* bottom = gridBottomPivotTransform.Get()) {
            auto a = top->Position(), b = bottom->Position();
            gridSize = {std::abs(a.x - b.x), std::abs(a.y - b.y)};
        }
    CreateNewLevel();
}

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

void GameManager::CreateNewLevel() {
    movements = 0;
    // Each level is rated on its own time, not on the time since the timer first woke.
    if (Timer* timer = engine::FindObjectOfType<Timer>()) {
        timer->Stop();
        timer->Starting();
    }
    ResetGameContents();
    BuildTheGrid();
    SettingUpPairs();
    if (!currentLevel) {
        Log::Error("Make sure you selected a level");
        return;
    }
    isRunning = true;
}

void GameManager::ResetGameContents() {
    auto& rt = engine::Runtime::Current();
    for (GameObject* o : rt.FindGameObjectsWithTag("GridCell"))
        engine::Destroy(o);
    for (GameObject* o : rt.FindGameObjectsWithTag("GridLine"))
        engine::Destroy(o);
    gridCells.clear();
    gridLines.clear();
    currentLine = {};
    currentGridCell = {};
    previousGridCell = {};
}

void GameManager::BuildTheGrid() {
    Log::Info("Building the Grid " + std::to_string(numberOfRows) + "x" + std::to_string(numberOfColumns));
    if (numberOfRows <= 0 || numberOfColumns <= 0 || numberOfRows > LevelsManager::rowsLimit ||
        numberOfColumns > LevelsManager::colsLimit)
        return;
    auto& rt = engine::Runtime::Current();
    float w = gridSize.x / float(numberOfColumns), h = gridSize.y / float(numberOfRows);
    engine::Vector3 top =
        gridTopPivotTransform.Get() ? gridTopPivotTransform.Get()->Position() : engine::Vector3{};
    engine::Transform* parent = gridContentsTransform.Get();
    for (int i = 0; i < numberOfRows; ++i)
        for (int j = 0; j < numberOfColumns; ++j) {
            int index = i * numberOfColumns + j;
            GameObject* o = gridCellTemplate.Get() ? engine::Instantiate(*gridCellTemplate.Get(), parent)
                                                   : rt.CreateObject("GridCell");
            if (!gridCellTemplate.Get() && parent) o->transform().SetParent(parent);
            o->SetActive(true);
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

void GameManager::SettingUpPairs() {
    Log::Info("Setting up the Cells Pairs");
    currentLevel = nullptr;
    Mission* mission = Mission::wantedMission.Get();
    TableLevel* wanted = TableLevel::wantedLevel.Get();
    LevelsManager* levels = mission ? mission->levelsManagerComponent.Get() : nullptr;
    if (!levels || !wanted || wanted->ID < 1 || std::size_t(wanted->ID) > levels->levels.size()) {
        Log::Error("level is undefined");
        return;
    }
    currentLevel = &levels->levels[std::size_t(wanted->ID - 1)];
    int k = 0;
    for (const auto& pair : currentLevel->dotsPairs) {
        GridCell* first = Cell(pair.firstDot.index);
        GridCell* second = Cell(pair.secondDot.index);
        // Designer data: a dot outside the grid makes its pair unplayable, not the board.
        if (!first || !second || first == second) {
            Log::Error("Pair " + std::to_string(k + 1) + " has a dot outside the grid");
            currentLevel = nullptr;
            return;
        }
        for (auto [dot, other] : {std::pair{first, second}, std::pair{second, first}}) {
            dot->gridLineIndex = k;
            dot->elementPairIndex = k;
            dot->isEmpty = false;
            dot->currentlyUsed = false;
            dot->topBackgroundColor = pair.lineColor;
            dot->tragetIndex = other->index;
        }
        CreateGridLine(gridLineWidthFactor, pair.lineColor,
                       "Line " + std::to_string(first->index) + "-" + std::to_string(second->index), k);
        ++k;
    }
}

Line* GameManager::CreateGridLine(float width, const engine::Color& color, const std::string& name,
                                  int pairIndex) {
    GameObject* o = engine::Runtime::Current().CreateObject(name);
    if (engine::Transform* parent = gridLinesTransfrom.Get()) o->transform().SetParent(parent);
    o->SetTag("GridLine");
    Line* line = o->AddComponent<Line>();
    line->lineWidth = width;
    line->SetColor(color);
    line->index = pairIndex;
    gridLines.emplace_back(line);
    return line;
}

void GameManager::Update() {
    if (!isRunning || gridLines.empty() || gridCells.empty()) return;
    if (engine::Input::GetMouseButtonDown(0))
        RayCast(engine::Input::MousePosition(), ClickType::Began);
    else if (engine::Input::GetMouseButtonUp(0))
        Release(currentLine.Get());
    if (clickMoving) RayCast(engine::Input::MousePosition(), ClickType::Moved);
}

// A point query in the board's plane over the cells' own rectangles (a cell spans its scale
// around its centre), so a cell is hit whatever its depth and whether or not it has a collider.
void GameManager::RayCast(const engine::Vector3& pointer, ClickType type) {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return;
    engine::Vector3 world = camera->ScreenToWorldPoint(pointer);
    for (auto& handle : gridCells) {
        GridCell* cell = handle.Get();
        if (!cell || !cell->gameObject().CompareTag("GridCell")) continue;
        engine::Vector3 centre = cell->transform().Position();
        engine::Vector3 size = cell->transform().LocalScale();
        if (std::abs(world.x - centre.x) <= size.x / 2 && std::abs(world.y - centre.y) <= size.y / 2)
            return CellHit(*cell, type);
    }
}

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
    if (cell->isEmpty && !cell->currentlyUsed) {
        Log::Info("Current grid cell of index " + std::to_string(cell->index) +
                  " is Ignored [Reason : Empty,Not Currently Used]");
        return;
    }
    ++movements;
    if (cell->currentlyUsed) {
        Line* line = LineOf(*cell);
        if (!line) return;
        if (line->completedLine) {
            Log::Info("Reset Grid cells of the Line Path of the index " + std::to_string(line->index));
            line->completedLine = false;
            Release(line);
        }
        return;
    }
    clickMoving = true;
    cell->currentlyUsed = true;
    if (!currentLine.Get()) currentLine = LineOf(*cell);
    if (Line* line = currentLine.Get()) {
        line->path.push_back(cell->index);
        auto p = cell->transform().Position();
        line->AddPoint({p.x, p.y, gridLineZPosition});
    }
}

void GameManager::GridCellClickMoved() {
    Line* line = currentLine.Get();
    GridCell* cell = currentGridCell.Get();
    GridCell* previous = previousGridCell.Get();
    if (!line) return Log::Info("Current Line is undefined");
    if (!cell) return Log::Info("Current GridCell is undefined");
    if (!previous) return Log::Info("Previous GridCell is undefined");
    if (cell == previous || !previous->OneOfAdjacents(cell->index)) return;
    if (cell->currentlyUsed) {
        Line* owner = LineOf(*cell);
        if (!owner) return;
        if (owner == line) {
            line->RemoveElements(cell->index);
            previousGridCell = cell;
            Log::Info("Remove some Elements from the Line Path of index " + std::to_string(line->index));
            ++movements;
            return;
        }
        Log::Info("Clear the Line Path of index " + std::to_string(owner->index));
        owner->ClearPath();
    }
    if (!(cell->isEmpty || cell->index == previous->tragetIndex)) {
        Log::Info("Current grid cell of index " + std::to_string(cell->index) +
                  " is Ignored [Reason : Not the wanted Traget]");
        return;
    }
    ++movements;
    cell->currentlyUsed = true;
    cell->gridLineIndex = previous->gridLineIndex;
    if (cell->isEmpty) cell->tragetIndex = previous->tragetIndex;
    cell->topBackgroundColor = previous->topBackgroundColor;
    line->path.push_back(cell->index);
    auto p = cell->transform().Position();
    line->AddPoint({p.x, p.y, gridLineZPosition});
    if (cell->isEmpty) {
        previousGridCell = cell;
        return;
    }
    Log::Info("Two GridCells connected [GridCell " + std::to_string(line->GetFirstPathElement()) +
              " with GridCell " + std::to_string(line->GetLastPathElement()) + "]");
    line->completedLine = true;
    Release(nullptr);
    CheckLevelComplete();
}

void GameManager::Release(Line* line) {
    drawDraggingElement = false;
    clickMoving = false;
    if (line && !line->completedLine) line->ClearPath();
    currentLine = {};
    currentGridCell = {};
    previousGridCell = {};
}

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
        open = current + 1 > static_cast<int>(record->levelsData.size()) || (next && !next->isLocked);
    }
    if (!open) return LevelRefused();
    LevelsTable::currentLevelID = current + 1;
    TableLevel::wantedLevel = LevelsTable::tableLevels[std::size_t(current)];
    CreateNewLevel();
}

void GameManager::PreviousLevel() {
    int current = LevelsTable::currentLevelID;
    if (current <= 1 || static_cast<int>(LevelsTable::tableLevels.size()) < current) return LevelRefused();
    LevelsTable::currentLevelID = current - 1;
    TableLevel::wantedLevel = LevelsTable::tableLevels[std::size_t(current - 2)];
    CreateNewLevel();
}

void GameManager::LevelRefused() {
    if (engine::AudioClip* clip = levelLockedSFX.Get()) engine::AudioSource::PlayClipAtPoint(clip, {0, 0, 0});
}

void GameManager::CheckLevelComplete() {
    for (auto& handle : gridLines) {
        Line* line = handle.Get();
        if (!line || !line->completedLine) return;
    }
    isRunning = false;
    StartCoroutine(LevelComplete());
    int id = TableLevel::wantedLevel.Get() ? TableLevel::wantedLevel.Get()->ID : -1;
    Log::Info("You completed level " + std::to_string(id));
    // The level's stars and the next level's lock go to the progress file now; otherwise no
    // progress would ever be kept and only the first level of a mission could be reached.
    if (Mission* mission = Mission::wantedMission.Get()) {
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
        if (GameObject* player = Vrex_GameManager::Instance()->Player.Get()) player->SetActive(true);
}

} // namespace Weftpath
