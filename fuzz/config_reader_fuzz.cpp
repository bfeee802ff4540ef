// Any file text reads without harm and logs a bounded number of lines, and what it leaves in the
// table survives a rewrite whole.
#include "engine/core/log.h"
#include "framework/config_manager.h"

#include <cstdint>
#include <cstdlib>
#include <string>

using Brackwell::Configuration::ConfigManager;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // A static initializer runs once per process, so only the first input pays for switching the
    // console off.
    static const bool quiet = [] {
        engine::Log::SetConsoleEnabled(false);
        return true;
    }();
    (void)quiet;
    // The table is static and outlives each call; without this, entries from the previous input
    // would mix into this one.
    ConfigManager::Reset();
    {
        engine::LogCapture log;
        ConfigManager::ReadFromText(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
        // Exactly maxErrorLines + 1 errors still passes; one more aborts.
        if (log.Count(engine::LogLevel::Error) > ConfigManager::maxErrorLines + 1) std::abort();
    }
    for (const auto& section : ConfigManager::ConfigDictionary)
        for (const auto& [key, value] : section.entries)
            if (key.empty() || value.empty()) std::abort();
    const std::string written = ConfigManager::Format(false, true);
    // Copied by value, because the reset and second read below change this same table.
    const auto before = ConfigManager::ConfigDictionary;
    ConfigManager::Reset();
    ConfigManager::ReadFromText(written, "fuzz rewrite");
    if (ConfigManager::ConfigDictionary.size() != before.size()) std::abort();
    // The size check above keeps index i in range for both tables; matching by position means
    // section order must survive too.
    for (std::size_t i = 0; i < before.size(); ++i)
        if (ConfigManager::ConfigDictionary[i].name != before[i].name ||
            ConfigManager::ConfigDictionary[i].entries != before[i].entries)
            std::abort();
    return 0;
}
