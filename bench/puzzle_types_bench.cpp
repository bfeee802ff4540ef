// The puzzle types: the pipes' flow test on a board of 10 x 10 tiles, and one frame of a gear
// being dragged in the sample house's puzzle room.
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/render/camera.h"
#include "engine/testing/scene_fixture.h"
#include "puzzles/framework/qv_drag_and_drop_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/types/gears_puzzle_jx.h"
#include "puzzles/types/pipes_puzzle_jx.h"

#include <benchmark/benchmark.h>

using namespace engine;

// A 10 x 10 board whose water winds along every row (a snake) to the far corner, so the flood
// visits every tile: straights across, bends at the row ends.
static void PipesFlowTest10x10(benchmark::State& state) {
    PipesPuzzle_Jx pipes;
    pipes._Column = 10;
    pipes._NumberOfKey = 100;
    pipes.PipesTypeList.assign(100, 1);
    pipes.inGamePipesPositionList.assign(100, 1);
    for (int r = 0; r < 10; ++r) {
        const bool rightwards = r % 2 == 0;
        const std::size_t first = static_cast<std::size_t>(r * 10), last = first + 9;
        pipes.PipesTypeList[rightwards ? last : first] = 3;
        pipes.inGamePipesPositionList[rightwards ? last : first] = rightwards ? 2 : 1; // in, then down
        if (r > 0) {
            pipes.PipesTypeList[rightwards ? first : last] = 3;
            pipes.inGamePipesPositionList[rightwards ? first : last] = rightwards ? 0 : 3; // from above
        }
    }
    pipes.mazeStartTileX = 2;
    pipes.mazeStartTileY = 2;
    pipes.mazeEndTileX = 3 * 0 + 2;
    pipes.mazeEndTileY = 3 * 9 + 2;
    if (!pipes.createPuzzleArray()) {
        state.SkipWithError("the board does not flow");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(pipes.createPuzzleArray());
}
BENCHMARK(PipesFlowTest10x10)->Unit(benchmark::kMicrosecond);

// One frame of the play scene while a gear is carried across the gears puzzle with the mouse:
// the drag-and-drop step alone, and the whole frame around it.
namespace {
struct DragInProgress {
    testing::SceneFixture f{"data/demo"};
    Qv_::DragAndDrop_Jx* dd = nullptr;
    Vector3 from, to;
    bool Start() {
        Log::SetConsoleEnabled(false);
        if (!f.rt->LoadSceneNow("GAMEPLAY")) return false;
        GameObject* view = f.rt->CreateObject("PlayerView");
        auto* camera = view->AddComponent<Camera>();
        GameObject* ray = f.rt->Find("puzzleRaycast", true);
        GameObject* puzzle = f.rt->Find("PuzzleTypesRoom/GearsPuzzle", true);
        auto* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
        if (!ray || !puzzle || !manager) return false;
        manager->qv_MainCamera = camera;
        ray->transform().SetParent(&view->transform(), false);
        ray->transform().SetLocalPosition({0, 0, 0});
        ray->transform().SetLocalRotation(Quaternion(1, 0, 0, 0));
        view->transform().SetEulerAngles({-90, 0, 0});
        f.Frames(2);
        Transform& p = puzzle->transform();
        view->transform().SetPosition(p.Position() + p.Rotation() * Vector3(0, 0.1f, -1.5f));
        view->transform().SetRotation(p.Rotation());
        auto* input = InputSystem::Current();
        f.Frames(2);
        input->PressKey(KeyCode::Mouse0);
        f.Frames(1);
        input->ReleaseKey(KeyCode::Mouse0);
        f.Frames(3);
        dd = puzzle->GetComponent<Qv_::DragAndDrop_Jx>();
        auto* focus = f.rt->Find("PuzzleTypesRoom/GearsPuzzle/PuzzleCamera", true)->GetComponent<Camera>();
        from = focus->WorldToScreenPoint(
            f.rt->Find("PuzzleTypesRoom/GearsPuzzle/Gears/Holder1/Piece1", true)->transform().Position());
        to = focus->WorldToScreenPoint(
            f.rt->Find("PuzzleTypesRoom/GearsPuzzle/Slots/Slot1", true)->transform().Position());
        input->MovePointer({from.x, from.y});
        f.Frames(1);
        input->PressKey(KeyCode::Mouse0);
        f.Frames(2);
        return dd && dd->currentSelectedSceneObject;
    }
};
} // namespace

static void DragFrameInTheHouse(benchmark::State& state) {
    DragInProgress d;
    if (!d.Start()) {
        state.SkipWithError("no gear is held");
        return;
    }
    auto* gears = d.dd->GetComponent<GearsPuzzle_Jx>();
    auto* camera = d.f.rt->Find("PuzzleTypesRoom/GearsPuzzle/PuzzleCamera", true)->GetComponent<Camera>();
    int i = 0;
    for (auto _ : state) {
        // The pointer sweeps between the gear's home and its slot, over and off the slot.
        float t = static_cast<float>(i++ % 20) / 19.0f;
        InputSystem::Current()->MovePointer(
            {d.from.x + (d.to.x - d.from.x) * t, d.from.y + (d.to.y - d.from.y) * t});
        d.dd->F_DragAndDrop(gears->listOfSelectedPuzzlePosition, camera);
    }
}
BENCHMARK(DragFrameInTheHouse)->Unit(benchmark::kMicrosecond);

static void DragWholeFrameInTheHouse(benchmark::State& state) {
    DragInProgress d;
    if (!d.Start()) {
        state.SkipWithError("no gear is held");
        return;
    }
    int i = 0;
    for (auto _ : state) {
        float t = static_cast<float>(i++ % 20) / 19.0f;
        InputSystem::Current()->MovePointer(
            {d.from.x + (d.to.x - d.from.x) * t, d.from.y + (d.to.y - d.from.y) * t});
        d.f.Frames(1);
    }
}
BENCHMARK(DragWholeFrameInTheHouse)->Unit(benchmark::kMicrosecond);
