#pragma once
// Scenes: loaded from JSON files in the game data folder, by name or build index, replacing the
// loaded scenes or adding to them, at once (at the end of the frame) or in the background.

#include "engine/core/event_list.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

class Scene {
public:
    const std::string& Name() const { return name; }
    int BuildIndex() const { return buildIndex; }
    bool IsLoaded() const { return loaded; }
    bool IsValid() const { return valid; }
    const std::vector<GameObject*>& RootObjects() const { return roots; }
    std::uint64_t Id() const { return id; }

private:
    friend class Runtime;
    friend class GameObject;
    friend class Transform;
    friend class SceneLoader;
    std::string name;
    int buildIndex = -1;
    bool loaded = false;
    bool valid = false;
    bool persistent = false; // the scene of objects kept across loads
    std::uint64_t id = 0;
    std::vector<GameObject*> roots;
    // Roots removed since each root's position hint was last set (see Runtime::RemoveRoot).
    std::size_t rootsRemovedSinceHints = 0;
};

enum class LoadSceneMode { Single, Additive };

// The progress of a background load. Progress runs 0 to 0.9 while loading and stays at 0.9
// until activation is allowed; it reaches 1 once the scene is active.
class AsyncOperation {
public:
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    // A load that could not happen is done and failed, with the reason; the scenes that were
    // loaded stay loaded.
    bool Failed() const { return failed; }
    const std::string& Error() const { return error; }
    bool allowSceneActivation = true;
    int priority = 0;

private:
    friend class Runtime;
    void Fail(std::string reason) {
        failed = done = true;
        error = std::move(reason);
    }
    float progress = 0;
    bool done = false;
    bool failed = false;
    std::string error;
};

class SceneManager {
public:
    static Scene& GetActiveScene();
    static bool SetActiveScene(Scene& scene);
    static int SceneCount();
    static Scene* GetSceneAt(int index);
    static Scene* GetSceneByName(std::string_view name);
    static int SceneCountInBuildSettings();
    // The build index of a scene name, or -1.
    static int BuildIndexOf(std::string_view name);

    // Takes effect at the end of this frame; the operation tells whether it did. An unknown
    // scene is a logged error and gives null.
    static std::shared_ptr<AsyncOperation> LoadScene(std::string_view name,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadScene(int buildIndex,
                                                     LoadSceneMode mode = LoadSceneMode::Single);
    // Null for an unknown scene (logged).
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(std::string_view name,
                                                          LoadSceneMode mode = LoadSceneMode::Single);
    static std::shared_ptr<AsyncOperation> LoadSceneAsync(int buildIndex,
                                                          LoadSceneMode mode = LoadSceneMode::Single);

    // (previous active scene, new active scene)
    static Event<Scene*, Scene*>& ActiveSceneChanged();
    static Event<Scene*, LoadSceneMode>& SceneLoaded();
};

} // namespace engine
