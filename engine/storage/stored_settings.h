#pragma once
// The game's stored settings: one process-wide SettingsStore behind static
// calls. Until Open() the store holds values in memory only. The frame loop
// calls Commit() at the end of every frame in which Dirty() is true; call
// Close() at quit (the store is never destroyed with the process's statics,
// so nothing is written while the log and the rest are being torn down).

#include "engine/storage/settings_store.h"

#include <string>
#include <string_view>

namespace engine {

class StoredSettings {
public:
    static Status Open(const std::string& folder) { return Store().Open(folder); }
    static void Close() { Store().Close(); }
    static SettingsStore& Store();

    static int GetInt(std::string_view key, int defaultValue = 0) {
        return Store().GetInt(key, defaultValue);
    }
    static float GetFloat(std::string_view key, float defaultValue = 0.0f) {
        return Store().GetFloat(key, defaultValue);
    }
    static std::string GetString(std::string_view key, std::string_view defaultValue = "") {
        return Store().GetString(key, defaultValue);
    }
    static bool HasKey(std::string_view key) { return Store().HasKey(key); }

    static void SetInt(std::string_view key, int value) { Store().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Store().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Store().SetString(key, value); }
    static void DeleteKey(std::string_view key) { Store().DeleteKey(key); }
    static void DeleteAll() { Store().DeleteAll(); }

    static bool Dirty() { return Store().Dirty(); }
    static Status Commit() { return Store().Commit(); }
    static Status Save() { return Store().Save(); }
};

} // namespace engine
