// Stored settings: the writes of one busy frame and their commit.

#include "engine/storage/settings_store.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// Times batches of setting writes followed by one commit, against a store opened in a fresh
// temporary folder. Each iteration rewrites the same keys, prepared before timing starts, and then
// commits once. The folder is removed at the end.
std::string BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vrex-storage-bench-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    return made ? std::string(made) : std::string();
}

void StoredSettingsWritesAndCommit(benchmark::State& state) {
    const int writes = static_cast<int>(state.range(0));
    std::string folder = BenchFolder();
    std::vector<std::string> keys;
    for (int i = 0; i < writes; ++i)
        keys.push_back("currentProgressId_" + std::to_string(i));
    {
        // The inner block ends the store's lifetime before its folder is removed.
        engine::SettingsStore store;
        if (!store.Open(folder)) {
            state.SkipWithError("cannot open the store");
            return;
        }
        int round = 0;
        for (auto _ : state) {
            // Shifts the numbers each iteration: key 0 holds 1 after the first commit and 2 after
            // the second. The strings stay the same.
            ++round;
            for (int i = 0; i < writes; ++i) {
                // Mixes the three value types evenly: with 3 writes, one int, one float and one
                // string.
                if (i % 3 == 2)
                    store.SetString(keys[i], keys[i]);
                else if (i % 3 == 1)
                    store.SetFloat(keys[i], static_cast<float>(i + round) * 0.5f);
                else
                    store.SetInt(keys[i], i + round);
            }
            engine::Status committed = store.Commit();
            if (!committed) state.SkipWithError(committed.Error().c_str());
        }
        state.SetItemsProcessed(state.iterations() * writes);
    }
    std::error_code error;
    std::filesystem::remove_all(folder, error);
}
BENCHMARK(StoredSettingsWritesAndCommit)->Arg(10000)->Unit(benchmark::kMillisecond);

// The usual frame: a handful of writes, so the commit's flush dominates.
BENCHMARK(StoredSettingsWritesAndCommit)->Arg(3)->Unit(benchmark::kMicrosecond);

} // namespace
