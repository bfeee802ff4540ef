// The configuration reader, which runs at every scene start: its time per entry stays flat as
// a file grows (the complexity fit should say O(N)).

#include "engine/core/log.h"
#include "framework/config_manager.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using Brackwell::Configuration::ConfigManager;

// One section of `entries` distinct keys, as a file with many bindings or a pasted list gives.
std::string ConfigText(int entries) {
    std::string text = "[Input]\n";
    for (int i = 0; i < entries; ++i)
        text += "Input_" + std::to_string(i) + " \"Mouse" + std::to_string(i % 7) + "\"\n";
    return text;
}

void ConfigReaderOneSection(benchmark::State& state) {
    engine::Log::SetConsoleEnabled(false);
    const std::string text = ConfigText(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        ConfigManager::Reset();
        ConfigManager::ReadFromText(text, "bench");
        benchmark::DoNotOptimize(ConfigManager::ConfigDictionary.data());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetComplexityN(state.range(0));
    ConfigManager::Reset();
}
BENCHMARK(ConfigReaderOneSection)
    ->RangeMultiplier(4)
    ->Range(1 << 10, 1 << 17)
    ->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN);

} // namespace
