// The line-drawing board at its largest size (30 x 30): building a level, and a drag of one path
// across the whole board, cell by cell, through the pointer's hit test.
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/render/camera.h"
#include "engine/storage/json.h"
#include "engine/testing/scene_fixture.h"
#include "puzzles/lines/data_manager.h"
#include "puzzles/lines/game_manager.h"
#include "puzzles/lines/grid_cell.h"
#include "puzzles/lines/line.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {
// One pair at the ends of the top row and of the bottom row, so that a path snakes through
// every cell of the board from one dot to the other.
Json LargeBoard() {
    return Json::parse(R"({ "objects": [
      { "id": "m", "name": "Mission-1", "tag": "Mission", "components": [ { "type": "Mission" },
        { "type": "LevelsManager", "fields": { "numberOfRows": 30, "numberOfCols": 30, "levels": [
          { "dotsPairs": [ { "firstDot": { "index": 0 }, "secondDot": { "index": 870 } } ] } ] } } ] },
      { "id": "l", "name": "Level-1", "components": [ { "type": "TableLevel", "fields": { "ID": 1 } } ] },
      { "name": "GridTopPivot", "position": [-15, 15, 0] }, { "name": "GridBottomPivot", "position": [15, -15, 0] },
      { "name": "Grid", "children": [ { "name": "Contents" } ] }, { "name": "GridLines" },
      { "name": "BoardCamera", "tag": "MainCamera", "position": [0, 0, -10], "components": [
        { "type": "Camera", "fields": { "orthographic": true, "orthographicSize": 16 } } ] },
      { "name": "GameScene", "components": [ { "type": "GameManager", "fields": { "Missions": "@m", "level": "@l" } } ] } ] })");
}

struct Board {
    testing::SceneFixture f;
    Weftpath::GameManager* gm = nullptr;
    Board() {
        Log::SetConsoleEnabled(false);
        Weftpath::DataManager::Reset();
        f.rt->LoadSceneFromJson(LargeBoard(), "Game", "Game.json");
        f.Frames(1);
        gm = f.rt->FindObjectOfType<Weftpath::GameManager>();
    }
    ~Board() { Log::SetConsoleEnabled(true); }
    Vector3 ScreenOf(int cell) {
        return Camera::Main()->WorldToScreenPoint(Weftpath::GameManager::Cell(cell)->transform().Position());
    }
};
} // namespace

// CreateNewLevel on a built board: the old cells and lines go, 900 cells and the pair are made,
// and the frame that removes the old ones.
static void BuildBoard30x30(benchmark::State& state) {
    Board b;
    if (!b.gm || Weftpath::GameManager::gridCells.size() != 900u) {
        state.SkipWithError("the board was not built");
        return;
    }
    for (auto _ : state) {
        b.gm->CreateNewLevel();
        b.f.Frames(1);
    }
}
BENCHMARK(BuildBoard30x30)->Unit(benchmark::kMillisecond);

// A press on the first dot and a drag through all 900 cells in a snake to the second dot, each
// step a hit test at the pointer's screen point; `per_cell` is the seconds of one step.
static void DragAcross30x30(benchmark::State& state) {
    Board b;
    std::vector<Vector3> route;
    for (int r = 0; r < 30; ++r)
        for (int c = 0; c < 30; ++c)
            route.push_back(b.ScreenOf(r * 30 + (r % 2 == 0 ? c : 29 - c)));
    for (auto _ : state) {
        state.PauseTiming();
        b.gm->RefreshGrid();
        state.ResumeTiming();
        b.gm->RayCast(route[0], Weftpath::GameManager::ClickType::Began);
        for (std::size_t i = 1; i < route.size(); ++i)
            b.gm->RayCast(route[i], Weftpath::GameManager::ClickType::Moved);
    }
    if (!Weftpath::GameManager::gridLines[0].Get()->completedLine)
        state.SkipWithError("the path did not join");
    state.counters["per_cell"] =
        benchmark::Counter(double(route.size()) * double(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(DragAcross30x30)->Unit(benchmark::kMillisecond);
