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

#include <fcntl.h>
#include <unistd.h>

using namespace engine;
using Brackwell::JsonManager::JsonManager;

namespace {
// The house's save handler, or none, and the benchmark skipped, when the house has none.
SaveGameHandler* OpenHouse(testing::SceneFixture& f, benchmark::State& state) {
    Vrex::Prefs::Prefs::Game_LoadState(0);
    f.rt->LoadSceneNow("GAMEPLAY");
    f.Frames(5);
    SaveGameHandler* handler = SaveGameHandler::Instance();
    if (!handler) state.SkipWithError("the sample house has no save handler");
    return handler;
}

// Until the write has finished: the handler hears of it in the frame after the worker ends.
void FinishSave(testing::SceneFixture& f, SaveGameHandler& handler) {
    while (handler.IsSaving()) {
        f.Frames(1);
        if (handler.IsSaving()) std::this_thread::yield();
    }
}

// One full save to the end of its write.
void SaveOnce(testing::SceneFixture& f, SaveGameHandler& handler) {
    handler.SaveGame(true);
    FinishSave(f, handler);
}
} // namespace

// SaveGame(true) to the end of its write. The frames that wait for the worker are timed too:
// `frame_us` is one frame of the house alone, for subtracting; `main_thread_us` is the part the
// main thread spends (the table and its text), the rest is the worker's safe write.
static void FullSaveOfTheHouse(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    testing::SceneFixture f("data/demo");
    SaveGameHandler* handler = OpenHouse(f, state);
    if (!handler) return;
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

namespace {
double Us(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - since).count();
}
} // namespace

// The full save's write taken apart, step by step as the safe write takes them, on the bytes of
// the house's own table: building the text, writing the temporary file, flushing it, the rename
// over the slot, and flushing the folder that holds the rename.
static void FullSaveStepByStep(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    testing::SceneFixture f("data/demo");
    SaveGameHandler* handler = OpenHouse(f, state);
    if (!handler) return;
    // One save leaves its table behind in the store, as the next save would build it again.
    SaveOnce(f, *handler);
    const std::string folder = JsonManager::folderPath;
    const std::string slot = folder + "Save0.sav";
    // A slot already there, as when the between-scene file is replaced.
    const bool replace = state.range(0) != 0;
    double bytesUs = 0, writeUs = 0, flushUs = 0, renameUs = 0, folderUs = 0;
    std::size_t size = 0;
    for (auto _ : state) {
        if (!replace) {
            state.PauseTiming();
            Files::Delete(slot);
            state.ResumeTiming();
        }
        auto start = std::chrono::steady_clock::now();
        auto text = JsonManager::MakeText();
        bytesUs += Us(start);
        size = text.Value().size();

        auto step = std::chrono::steady_clock::now();
        std::string temporary = folder + ".Save0.sav.tmp-XXXXXX";
        int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (fd < 0 || ::write(fd, text.Value().data(), size) != static_cast<ssize_t>(size)) {
            state.SkipWithError("the temporary file could not be written");
            return;
        }
        writeUs += Us(step);
        step = std::chrono::steady_clock::now();
        ::fsync(fd);
        ::close(fd);
        flushUs += Us(step);
        step = std::chrono::steady_clock::now();
        ::rename(temporary.c_str(), slot.c_str());
        renameUs += Us(step);
        step = std::chrono::steady_clock::now();
        int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::fsync(dir);
        ::close(dir);
        folderUs += Us(step);
    }
    auto average = [](double us) { return benchmark::Counter(us, benchmark::Counter::kAvgIterations); };
    state.counters["bytes_us"] = average(bytesUs);
    state.counters["write_us"] = average(writeUs);
    state.counters["flush_file_us"] = average(flushUs);
    state.counters["rename_us"] = average(renameUs);
    state.counters["flush_folder_us"] = average(folderUs);
    state.counters["file_bytes"] = static_cast<double>(size);
}
BENCHMARK(FullSaveStepByStep)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Reading the slot file and restoring every block of a full save into the running house.
static void FullRestoreOfTheHouse(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    testing::SceneFixture f("data/demo");
    SaveGameHandler* handler = OpenHouse(f, state);
    if (!handler) return;
    SaveOnce(f, *handler);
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
