#pragma once
// The stored hand-off between a menu or a play scene and the next play scene: what it restores
// and from which file.
#include "engine/core/value.h"

#include <string>

namespace Vrex::Prefs {

class Prefs {
public:
    static constexpr const char* LOAD_STATE = "LoadState";
    static constexpr const char* LOAD_LEVEL_NAME = "LevelToLoad";
    static constexpr const char* LOAD_SAVE_NAME = "LoadSaveName";

    // 0 a new game, 1 the slot file named by Game_SaveName, 2 the between-scene file.
    static int Game_LoadState();
    static void Game_LoadState(int state);
    static std::string Game_LevelName();
    static void Game_LevelName(const std::string& scene);
    static std::string Game_SaveName();
    static void Game_SaveName(const std::string& file);

    static bool Exist(const std::string& key);
    // A text as text, a whole or a decimal number as that type; anything else is an error.
    static void Save(const std::string& key, const engine::Value& value);
    // The stored value as the kind asked (String, Int or Float); nothing for another kind.
    static engine::Value PrefsConvert(engine::ValueKind kind, const std::string& key);
};

} // namespace Vrex::Prefs
