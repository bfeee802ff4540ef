#pragma once
// The application's folders and name. Each path can be set (the runner and
// tests do); otherwise it takes the platform default below. Paths have no
// trailing "/".

#include <string>

namespace engine {

class Application {
public:
    // The game data folder, read only. Default: the working folder.
    static std::string DataPath();
    static void SetDataPath(std::string path);

    // Where stored settings and records live, created when asked for. In
    // order: the path set here, $VREX_PERSISTENT_DIR, $XDG_DATA_HOME/vrex,
    // ~/.local/share/vrex.
    static std::string PersistentDataPath();
    static void SetPersistentDataPath(std::string path);

    // The user's documents folder, created when asked for. Default: ~/Documents.
    static std::string DocumentsPath();
    static void SetDocumentsPath(std::string path);

    static std::string ProductName();
    static void SetProductName(std::string name);

    // Whether the game runs inside the development editor. A built game never does, so the
    // editor-only clean-ups (the download cache, every stored setting) cannot run in it.
    static constexpr bool isEditor = false;

    // Forget every path and name set, back to the defaults.
    static void Reset();
};

} // namespace engine
