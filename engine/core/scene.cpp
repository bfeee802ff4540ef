/*
 * Gives static access to the scenes held by the current Runtime. Queries read its loaded scenes or
 * the scene list in its settings, while loads are checked against that list and then handed over
 * through RequestLoad. The caller and the runtime share the returned AsyncOperation, through which
 * the outcome is reported.
 */
#include "engine/core/scene.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

Scene& SceneManager::GetActiveScene() {
    return Runtime::Current().ActiveScene();
}
bool SceneManager::SetActiveScene(Scene& scene) {
    return Runtime::Current().SetActiveScene(scene);
}
int SceneManager::SceneCount() {
    return static_cast<int>(Runtime::Current().LoadedScenes().size());
}

// The index counts loaded scenes and is unrelated to the build index. The Runtime keeps ownership
// of the returned scene.
Scene* SceneManager::GetSceneAt(int index) {
    auto& scenes = Runtime::Current().LoadedScenes();
    if (index < 0 || index >= static_cast<int>(scenes.size())) return nullptr;
    return scenes[static_cast<std::size_t>(index)].get();
}

Scene* SceneManager::GetSceneByName(std::string_view name) {
    for (auto& s : Runtime::Current().LoadedScenes())
        if (s->Name() == name) return s.get();
    return nullptr;
}

int SceneManager::SceneCountInBuildSettings() {
    return static_cast<int>(Runtime::Current().Settings().scenes.size());
}

int SceneManager::BuildIndexOf(std::string_view name) {
    return Runtime::Current().Settings().SceneIndex(name);
}

namespace {
// Checking before the request means an unknown name is logged here and no operation is created.
bool Known(std::string_view name) {
    if (SceneManager::BuildIndexOf(name) >= 0) return true;
    Log::ErrorF("Scene '{}' couldn't be loaded because it has not been added to the build settings or the "
                "scene list of the game data",
                name);
    return false;
}

// The result points into the settings' scene list, so it is meant for immediate use; a bad index
// is logged and gives null.
const std::string* NameAt(int buildIndex) {
    auto& scenes = Runtime::Current().Settings().scenes;
    if (buildIndex < 0 || buildIndex >= static_cast<int>(scenes.size())) {
        Log::ErrorF("Scene with build index {} couldn't be loaded: the scene list has {} scenes", buildIndex,
                    scenes.size());
        return nullptr;
    }
    return &scenes[static_cast<std::size_t>(buildIndex)];
}
} // namespace

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(std::string_view name, LoadSceneMode mode) {
    if (!Known(name)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    // The name is copied because the load happens later, when the caller's view may be gone. The
    // last argument is the only difference from LoadSceneAsync.
    Runtime::Current().RequestLoad(std::string(name), mode, op, false);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadScene(int buildIndex, LoadSceneMode mode) {
    if (auto* name = NameAt(buildIndex)) return LoadScene(*name, mode);
    return nullptr;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    if (!Known(name)) return nullptr;
    auto op = std::make_shared<AsyncOperation>();
    Runtime::Current().RequestLoad(std::string(name), mode, op, true);
    return op;
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int buildIndex, LoadSceneMode mode) {
    if (auto* name = NameAt(buildIndex)) return LoadSceneAsync(*name, mode);
    return nullptr;
}

Event<Scene*, Scene*>& SceneManager::ActiveSceneChanged() {
    // The event lives until the program ends, so its listeners are not tied to one Runtime.
    static Event<Scene*, Scene*> event;
    return event;
}

Event<Scene*, LoadSceneMode>& SceneManager::SceneLoaded() {
    static Event<Scene*, LoadSceneMode> event;
    return event;
}

} // namespace engine
