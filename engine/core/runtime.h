#pragma once
// The running game: objects and scenes, the frame loop, the clock, routines and delayed calls,
// systems, project settings, assets and the main-thread queue. One Runtime is current at a time
// (a test makes its own); the static facades (Time, SceneManager, Destroy...) talk to it.

#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/main_thread_queue.h"
#include "engine/core/math.h"
#include "engine/core/project_settings.h"
#include "engine/core/routine.h"
#include "engine/core/scene.h"
#include "engine/core/system.h"

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace engine {

class Behaviour;
struct TypeInfo;

void LogCallbackException(Component& c, const char* what, const char* message);

struct RuntimeOptions {
    std::string dataFolder; // empty: no data folder (scenes built in code)
    bool makeSystems = true;
};

class Runtime {
public:
    explicit Runtime(RuntimeOptions options = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    static Runtime& Current();
    static Runtime* CurrentOrNull();

    const std::string& DataFolder() const { return options.dataFolder; }
    ProjectSettings& Settings() { return settings; }
    AssetDatabase& Assets() { return assets; }
    MainThreadQueue& MainThread() { return mainThread; }

    // ---- the frame loop
    // One frame of `unscaledDelta` seconds.
    void Step(float unscaledDelta);
    void StepFrames(int frames, float unscaledDelta);
    void StepSeconds(float seconds, float unscaledDelta);
    // Application pause and resume, as the phone reports them.
    void SetApplicationPaused(bool paused);
    void Quit();
    bool QuitRequested() const { return quitRequested; }

    // ---- time
    float timeScale = 1;
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.0f / 3.0f;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    double realtime = 0;
    long long frameCount = 0;
    long long fixedStepCount = 0;
    bool inFixedStep = false;

    // ---- objects
    GameObject* CreateObject(std::string name, Scene* scene = nullptr);
    void Destroy(Object* target, float delay = 0);
    void DestroyImmediate(Object* target);
    void DontDestroyOnLoad(GameObject* object);
    // Copies an object or a prefab template with its hierarchy; references inside the copy
    // point into the copy. Lands in the active scene, or under `parent`.
    GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr);
    GameObject* Instantiate(const GameObject& original, const Vector3& position, const Quaternion& rotation,
                            Transform* parent = nullptr);

    // ---- queries over the loaded scenes (templates never count)
    // Hierarchy order of the loaded scenes, scene by scene.
    void ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive);
    template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <typename T> T* FindObjectOfType(bool includeInactive = false) {
        auto all = FindObjectsOfType<T>(includeInactive);
        return all.empty() ? nullptr : all.front();
    }
    // By exact name, or by a "/"-separated path; active objects only unless asked.
    GameObject* Find(std::string_view nameOrPath, bool includeInactive = false);
    GameObject* FindWithTag(std::string_view tag);
    std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
    GameObject* FindByInstanceId(std::uint64_t id);

    // ---- scenes
    Scene& ActiveScene();
    Scene& PersistentScene() { return *persistentScene; }
    // Where prefab templates live: never loaded, never updated, never found.
    Scene& TemplateScene() { return *templateScene; }
    const std::vector<std::unique_ptr<Scene>>& LoadedScenes() const { return scenes; }
    // A scene made in code, for tests; becomes active when no other is.
    Scene& CreateScene(std::string name);
    // Loads a scene file right now (tests); the start steps run on the next frame.
    Scene* LoadSceneNow(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Loads a scene from a JSON text right now, as if it came from a file named `origin`.
    Scene* LoadSceneFromJson(const Json& json, std::string name, const std::string& origin,
                             LoadSceneMode mode = LoadSceneMode::Single);
    bool SetActiveScene(Scene& scene);
    void RequestLoad(std::string name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op,
                     bool background);

    // ---- systems
    template <typename T> T* GetSystem() {
        auto it = systemsByType.find(std::type_index(typeid(T)));
        return it == systemsByType.end() ? nullptr : static_cast<T*>(it->second);
    }
    void AddSystem(std::unique_ptr<EngineSystem> system, int order = 0);

    // ---- routines and delayed calls (Behaviour's methods forward here)
    RoutineHandle StartRoutine(Behaviour& owner, Routine routine, std::string name = {},
                               std::shared_ptr<RoutineState> parent = nullptr);
    void StopRoutine(const RoutineHandle& handle);
    void StopRoutines(const Behaviour& owner, std::string_view name = {});
    std::size_t RunningRoutines() const { return routines.size(); }
    void ScheduleInvoke(Behaviour& owner, std::string method, float delay, float rate);
    void CancelInvokes(const Behaviour& owner, std::string_view method = {});
    bool HasInvokes(const Behaviour& owner, std::string_view method = {}) const;

    // Shared with the scene loader and the game object code.
    void RegisterObject(GameObject* object);
    void OnComponentAdded(Component& component);
    void Activate(const std::vector<GameObject*>& becameActive);
    void QueueStart(Behaviour& behaviour);
    void Deactivate(const std::vector<GameObject*>& becameInactive);
    // Runs one callback, catching and logging what escapes it.
    template <typename F> void Guard(Component& c, const char* what, F&& f);

private:
    struct Invocation;
    struct Loading;
    void RunStarts();
    void RunFixedSteps();
    void RunBehaviours(void (Behaviour::*callback)(), const char* what);
    void ResumeRoutines(WaitKind phase);
    void RunInvokes();
    void ProcessDestroys();
    void ProcessLoads();
    void DestroyNow(GameObject* object);
    void DestroyComponentNow(Component* component);
    void UnloadScene(Scene& scene);
    void SortBehaviours();
    std::vector<Handle<Behaviour>> BehavioursInOrder() const;
    void CompactBehaviours();
    void CompactRoutines();
    GameObject* CloneHierarchy(const GameObject& original, Transform* parent);

    RuntimeOptions options;
    Runtime* previous = nullptr;
    ProjectSettings settings;
    AssetDatabase assets;
    MainThreadQueue mainThread;

    std::vector<std::unique_ptr<GameObject>> objects;
    std::unordered_map<std::uint64_t, GameObject*> objectsById;
    std::vector<std::unique_ptr<Scene>> scenes; // loaded scenes, in load order
    std::unique_ptr<Scene> persistentScene;
    std::unique_ptr<Scene> templateScene;
    Scene* activeScene = nullptr;
    std::uint64_t nextSceneId = 1;

    std::vector<Behaviour*> behaviours; // every awoken behaviour, in execution order
    std::vector<Behaviour*> addedBehaviours;
    bool behavioursDirty = false;
    bool behaviourHoles = false;
    std::vector<Behaviour*> pendingStarts;
    std::uint64_t nextSequence = 1;

    std::vector<std::shared_ptr<RoutineState>> routines;
    std::vector<std::unique_ptr<Invocation>> invocations;

    struct PendingDestroy {
        Handle<Object> target;
        double dueTime;
    };
    std::vector<PendingDestroy> destroys;
    std::vector<std::unique_ptr<Loading>> loads;

    struct SystemEntry {
        int order;
        std::unique_ptr<EngineSystem> system;
    };
    std::vector<SystemEntry> systems;
    std::unordered_map<std::type_index, EngineSystem*> systemsByType;

    double fixedAccumulator = 0;
    bool quitRequested = false;
    bool applicationPaused = false;
};

template <typename F> void Runtime::Guard(Component& c, const char* what, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        LogCallbackException(c, what, e.what());
    } catch (...) {
        LogCallbackException(c, what, "unknown exception");
    }
}

template <typename T> std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    ForEachObject(
        [&](GameObject& go) {
            for (auto& c : go.Components()) {
                if (c->IsDestroyPending()) continue;
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
            }
        },
        includeInactive);
    return out;
}

// ---- the game's static calls
inline void Destroy(Object* target, float delay = 0) {
    Runtime::Current().Destroy(target, delay);
}
template <typename T> void Destroy(const Handle<T>& target, float delay = 0) {
    if (T* t = target.Get()) Runtime::Current().Destroy(dynamic_cast<Object*>(t), delay);
}
inline void DontDestroyOnLoad(GameObject* object) {
    Runtime::Current().DontDestroyOnLoad(object);
}
inline GameObject* Instantiate(const GameObject& original, Transform* parent = nullptr) {
    return Runtime::Current().Instantiate(original, parent);
}
inline GameObject* Instantiate(const GameObject& original, const Vector3& position,
                               const Quaternion& rotation, Transform* parent = nullptr) {
    return Runtime::Current().Instantiate(original, position, rotation, parent);
}
template <typename T> std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectsOfType<T>(includeInactive);
}
template <typename T> T* FindObjectOfType(bool includeInactive = false) {
    return Runtime::Current().FindObjectOfType<T>(includeInactive);
}

} // namespace engine
