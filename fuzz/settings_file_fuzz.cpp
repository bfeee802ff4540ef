// Any bytes where the stored settings file should be open without harm: the store either opens
// (reading back what it can, setting the rest aside) and then keeps what it is given, or reports
// why it cannot.
#include "engine/core/log.h"
#include "engine/storage/settings_store.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include <unistd.h>

using engine::SettingsStore;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string folder = [] {
        engine::Log::SetConsoleEnabled(false);
        std::string pattern = (std::filesystem::temp_directory_path() / "vrex-settings-fuzz-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) std::abort();
        return pattern;
    }();
    static const bool cleanedAtExit = [] {
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        });
        return true;
    }();
    (void)cleanedAtExit;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error))
        std::filesystem::remove_all(entry.path(), error);
    if (FILE* file = std::fopen((folder + "/" + SettingsStore::fileName).c_str(), "wb")) {
        std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    {
        SettingsStore store;
        if (!store.Open(folder)) return 0;
        store.SetString("fuzz", "written");
        if (!store.Save()) std::abort();
    }
    SettingsStore again;
    if (!again.Open(folder) || again.GetString("fuzz") != "written") std::abort();
    return 0;
}
