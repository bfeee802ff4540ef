// A full save and a full restore of the sample house: the save builds the whole table on the
// main thread and writes it on the worker (to a temporary file renamed over the slot); the
// restore reads the slot file and puts every block back.
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/storage/files.h"
#include "engine/testing/scene_fixture.h"
#include "framework/json_manager.h"
#include "framework/prefs.h"
#include "framework/save_game_handler.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <thread>

using namespace engine;
using Brackwell::JsonManager::JsonManager;

namespace {
SaveGameHandler* OpenHouse(testing::SceneFixture& f) {
    Vrex::Prefs::Prefs::Game_LoadState(0);
    f.rt->LoadSceneNow("GAMEPLAY");
    f.Frames(5);
    return SaveGameHandler::Instance();
}

// Until the write has finished: the handler hears of it in the frame after the worker ends.
void FinishSave(testing::SceneFixture& f, SaveGameHandler& handler) {
    while (handler.IsSaving()) {
        f.Frames(1);
        if (handler.IsSaving()) std::this_thread::yield();
    }
}
} // namespace

// SaveGame(true) to the end of its write. The frames that wait for the worker are timed too:
// `frame_us` is one frame of the house alone, for subtracting; `main_thread_us` is the part the
// main thread spends (the table and its text), the rest is the worker's safe write.
static void FullSaveOfTheHouse(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    testing::SceneFixture f("data/demo");
    SaveGameHandler* handler = OpenHouse(f);
    if (!handler) {
        state.SkipWithError("the sample house has no save handler");
        return;
    }
    auto frameStart = std::chrono::steady_clock::now();
    f.Frames(100);
    double frameUs =
        std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - frameStart).count() /
        100;
    double mainThreadUs = 0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        handler->SaveGame(true);
        mainThreadUs +=
            std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
        FinishSave(f, *handler);
        state.SetIterationTime(
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        state.PauseTiming();
        Files::Delete(JsonManager::folderPath + handler->lastSave);
        state.ResumeTiming();
    }
    state.counters["frame_us"] = frameUs;
    state.counters["main_thread_us"] = benchmark::Counter(mainThreadUs, benchmark::Counter::kAvgIterations);
}
BENCHMARK(FullSaveOfTheHouse)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Reading the slot file and restoring every block of a full save into the running house.
static void FullRestoreOfTheHouse(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    testing::SceneFixture f("data/demo");
    SaveGameHandler* handler = OpenHouse(f);
    if (!handler) {
        state.SkipWithError("the sample house has no save handler");
        return;
    }
    handler->SaveGame(true);
    FinishSave(f, *handler);
    const std::string slot = handler->lastSave;
    for (auto _ : state) {
        auto read = JsonManager::DeserializeData(slot);
        if (!read) {
            state.SkipWithError(read.Error().c_str());
            return;
        }
        handler->LoadSavedSceneData(true);
    }
}
BENCHMARK(FullRestoreOfTheHouse)->Unit(benchmark::kMicrosecond);
