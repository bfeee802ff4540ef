#pragma once
// Shared by the data readers' fuzz targets: a quiet log and a game data folder of our own, made
// once from the sample game, into which each input is written as the file under test.
#include "engine/core/log.h"

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace fuzzing {

inline const std::filesystem::path& DataFolder() {
    // Never destroyed, so that the clean-up at exit can still read it.
    static const std::filesystem::path* dir = [] {
        engine::Log::SetConsoleEnabled(false);
        namespace fs = std::filesystem;
        auto* d = new fs::path(fs::temp_directory_path() / ("vrex-fuzz-data-" + std::to_string(::getpid())));
        fs::remove_all(*d);
        fs::create_directories(*d / "scenes");
        const fs::path demo = VREX_DEMO_DATA;
        for (const char* part : {"prefabs", "assets"})
            fs::copy(demo / part, *d / part, fs::copy_options::recursive);
        fs::copy_file(demo / "project.json", *d / "project.json");
        std::atexit([] {
            std::error_code ec;
            std::filesystem::remove_all(DataFolder(), ec);
        });
        return d;
    }();
    return *dir;
}

inline void Write(const std::string& rel, const uint8_t* data, size_t size) {
    std::ofstream(DataFolder() / rel, std::ios::binary | std::ios::trunc)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

} // namespace fuzzing
