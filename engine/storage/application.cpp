/*
 * Answers where the game's data, saved files and documents live, from values set at run time or
 * else from the environment and the user's home. One mutex guards the shared state. The persistent
 * and documents getters also create their folder, while the setters only store the path.
 */
#include "engine/storage/application.h"

#include "engine/core/log.h"
#include "engine/storage/files.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>

#include <pwd.h>
#include <unistd.h>

namespace engine {

namespace {

// An empty optional means no path was set, and the getter then works out the default on each call.
struct Paths {
    std::mutex mutex;
    std::optional<std::string> data;
    std::optional<std::string> persistent;
    std::optional<std::string> documents;
    std::string productName = "vrex";
};

Paths& State() {
    static Paths paths;
    return paths;
}

std::string WithoutTrailingSlash(std::string path) {
    // The size check keeps the root: "/" stays "/", while "/saves//" becomes "/saves".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

// An unset variable and an empty one look the same to callers.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string();
}

// Tries HOME, then the user database, then the working directory.
std::string HomeFolder() {
    std::string home = Environment("HOME");
    if (!home.empty()) return home;
    if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

std::string DefaultPersistentPath() {
    // Used as given, with no "/vrex" added, unlike the XDG case, where "/data/" becomes
    // "/data/vrex".
    std::string overridden = Environment("VREX_PERSISTENT_DIR");
    if (!overridden.empty()) return overridden;
    // The base directory rules ignore a relative XDG_DATA_HOME.
    std::string xdg = Environment("XDG_DATA_HOME");
    if (!xdg.empty() && xdg.front() == '/') return WithoutTrailingSlash(xdg) + "/vrex";
    return HomeFolder() + "/.local/share/vrex";
}

// A failure is logged and the path is returned all the same, so callers cannot take it as proof
// that the folder exists.
std::string Created(std::string path) {
    if (Status status = Files::CreateDirectories(path); !status) Log::Error(status.Error());
    return path;
}

} // namespace

std::string Application::DataPath() {
    std::lock_guard lock(State().mutex);
    if (State().data) return *State().data;
    // The error code overload reports failure without throwing.
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

void Application::SetDataPath(std::string path) {
    std::lock_guard lock(State().mutex);
    State().data = WithoutTrailingSlash(std::move(path));
}

std::string Application::PersistentDataPath() {
    std::string path;
    {
        // The lock covers only the choice of path; creating the folder and logging happen after it
        // is released.
        std::lock_guard lock(State().mutex);
        path = State().persistent ? *State().persistent : DefaultPersistentPath();
    }
    return Created(WithoutTrailingSlash(std::move(path)));
}

void Application::SetPersistentDataPath(std::string path) {
    std::lock_guard lock(State().mutex);
    State().persistent = WithoutTrailingSlash(std::move(path));
}

std::string Application::DocumentsPath() {
    std::string path;
    {
        std::lock_guard lock(State().mutex);
        path = State().documents ? *State().documents : HomeFolder() + "/Documents";
    }
    return Created(WithoutTrailingSlash(std::move(path)));
}

void Application::SetDocumentsPath(std::string path) {
    std::lock_guard lock(State().mutex);
    State().documents = WithoutTrailingSlash(std::move(path));
}

std::string Application::ProductName() {
    std::lock_guard lock(State().mutex);
    return State().productName;
}

void Application::SetProductName(std::string name) {
    std::lock_guard lock(State().mutex);
    State().productName = std::move(name);
}

void Application::Reset() {
    std::lock_guard lock(State().mutex);
    State().data.reset();
    State().persistent.reset();
    State().documents.reset();
    // Has to match the initial value in Paths.
    State().productName = "vrex";
}

} // namespace engine
