/*
 * Typed access to the stored settings. Three fixed keys carry the load state, level name and save
 * name from the menu to the next scene, while Save and PrefsConvert handle other keys by the kind
 * of value. A missing key reads as 0 or an empty string.
 */
#include "framework/prefs.h"

#include "engine/core/log.h"
#include "engine/storage/stored_settings.h"

namespace Vrex::Prefs {

using engine::StoredSettings;

int Prefs::Game_LoadState() {
    return StoredSettings::GetInt(LOAD_STATE, 0);
}
void Prefs::Game_LoadState(int state) {
    StoredSettings::SetInt(LOAD_STATE, state);
}
std::string Prefs::Game_LevelName() {
    return StoredSettings::GetString(LOAD_LEVEL_NAME, "");
}
void Prefs::Game_LevelName(const std::string& scene) {
    StoredSettings::SetString(LOAD_LEVEL_NAME, scene);
}
std::string Prefs::Game_SaveName() {
    return StoredSettings::GetString(LOAD_SAVE_NAME, "");
}
void Prefs::Game_SaveName(const std::string& file) {
    StoredSettings::SetString(LOAD_SAVE_NAME, file);
}

// Tells a missing key from a stored empty string, which the getters cannot.
bool Prefs::Exist(const std::string& key) {
    return StoredSettings::HasKey(key);
}

// The switch has already matched the kind to the conversion, so ok is not looked at. Other kinds
// are logged and not stored.
void Prefs::Save(const std::string& key, const engine::Value& value) {
    bool ok = false;
    switch (value.Kind()) {
    case engine::ValueKind::String:
        StoredSettings::SetString(key, value.ToString(ok));
        return;
    case engine::ValueKind::Int:
        StoredSettings::SetInt(key, value.ToInt(ok));
        return;
    case engine::ValueKind::Float:
        StoredSettings::SetFloat(key, value.ToFloat(ok));
        return;
    default:
        engine::Log::Error("Supported types are (string, int, float)!");
    }
}

engine::Value Prefs::PrefsConvert(engine::ValueKind kind, const std::string& key) {
    switch (kind) {
    case engine::ValueKind::String:
        return StoredSettings::GetString(key, "");
    case engine::ValueKind::Int:
        return StoredSettings::GetInt(key, 0);
    case engine::ValueKind::Float:
        return StoredSettings::GetFloat(key, 0.0f);
    // An unsupported kind gives an empty Value, without a log entry.
    default:
        return {};
    }
}

} // namespace Vrex::Prefs
