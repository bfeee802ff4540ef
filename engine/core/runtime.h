#pragma once
// The running game: objects and scenes, the frame loop, the clock, routines and delayed calls,
// systems, project settings, assets and the main-thread queue. One Runtime is current at a time
// (a test makes its own); the static facades (Time, SceneManager, Destroy...) talk to it.

#include "engine/core/assets.h"
#include "engine/core/component_class.h"
#include "engine/core/component_registry.h"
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
// The same for a component that a callback may have destroyed before it threw; nothing is read
// through the pointer unless it is still found in the world.
void LogCallbackException(const Object* component, const char* what, const char* message);
// The same, cheaper when nothing died during the call: `deathsBefore` is
// Object::DestroyedCount() from before it.
void LogCallbackException(const Component* c, std::uint64_t deathsBefore, const char* what,
                          const char* message);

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
    // However small the fixed step, a frame runs at most this many; the time left over is
    // dropped (and said once), so physics falls behind instead of the frame never ending.
    int maximumFixedStepsPerFrame = 1000;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    double gameTime = 0;
    double unscaledTime = 0;
    double realtime = 0;
    long long frameCount = 0;
    long long fixedStepCount = 0;
    bool inFixedStep = false;

    // ---- objects
    // `dormant`: made inactive in the hierarchy without waking, for a loader that wakes a whole
    // hierarchy once it is built.
    GameObject* CreateObject(std::string name, Scene* scene = nullptr, bool dormant = false);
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

    // ---- registries of components (see component_registry.h)
    // Reports every component that is a T to `tracker`, those that exist now at once.
    template <typename T> void Track(ComponentTracker& tracker);
    void Untrack(ComponentTracker& tracker);
    // The enabled components of type T, kept by the runtime from the first call on.
    template <typename T> ComponentSet<T>& Enabled();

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
    void OnComponentAdded(Component& component);
    void Activate(const std::vector<GameObject*>& becameActive);
    void QueueStart(Behaviour& behaviour);
    void Deactivate(const std::vector<GameObject*>& becameInactive);
    // OnEnable and OnDisable, with the trackers and the callback lists told first.
    void DeliverEnable(Behaviour& behaviour);
    void DeliverDisable(Behaviour& behaviour);
    // Runs one callback, catching and logging what escapes it.
    template <typename F> void Guard(Component& c, const char* what, F&& f);

private:
    struct Invocation;
    struct Loading;
    // The enabled behaviours that have one frame callback, in execution order. Slots in the
    // behaviours make joining and leaving cost O(1); holes are skipped and closed up later.
    struct CallbackList {
        explicit CallbackList(int slot, bool inOrder = true) : which(slot), ordered(inOrder) {}
        int which; // index into Behaviour::listSlots
        bool ordered;
        std::vector<Behaviour*> items;
        std::vector<Behaviour*> joining; // merged in before the next pass
        std::size_t holes = 0;
    };
    struct TrackerEntry {
        ComponentTracker* tracker;
        bool (*matches)(const ComponentClass&, const Component&);
    };
    void RunStarts();
    void RunFixedSteps();
    void RunBehaviours(CallbackList& list, void (Behaviour::*callback)(), const char* what);
    void ResumeRoutines(WaitKind phase);
    void RunInvokes();
    void ProcessDestroys();
    void ProcessLoads();
    void DestroyNow(GameObject* object);
    void FreeSubtree(GameObject& object);
    void DestroyComponentNow(Component* component);
    void UnloadScene(Scene& scene);
    std::vector<Handle<Behaviour>> BehavioursInOrder() const;
    void CompactRoutines();
    // Marks a component enabled or not for the trackers and the callback lists.
    void ReportEnabled(Component& component, bool on);
    void Report(Component& component, void (ComponentTracker::*event)(Component&));
    const std::vector<ComponentTracker*>& TrackersOf(const Component& component);
    void ReportExisting(const TrackerEntry& entry);
    void Join(CallbackList& list, Behaviour& b);
    void Leave(CallbackList& list, Behaviour& b);
    void MergeJoining(CallbackList& list);
    void RemoveObject(GameObject& object);
    void RemoveRoot(Scene& scene, GameObject& object);
    static bool RunsBefore(const Behaviour* a, const Behaviour* b);
    void CancelInvoke(Invocation& invocation);
    GameObject* CloneHierarchy(const GameObject& original, Transform* parent);

    RuntimeOptions options;
    Runtime* previous = nullptr;
    ProjectSettings settings;
    AssetDatabase assets;
    MainThreadQueue mainThread;

    std::vector<std::unique_ptr<GameObject>> objects;
    std::vector<std::unique_ptr<Scene>> scenes; // loaded scenes, in load order
    std::unique_ptr<Scene> persistentScene;
    std::unique_ptr<Scene> templateScene;
    Scene* activeScene = nullptr;
    std::uint64_t nextSceneId = 1;

    CallbackList fixedUpdates{0};
    CallbackList updates{1};
    CallbackList lateUpdates{2};
    CallbackList enabledBehaviours{3, false}; // every enabled behaviour, in no order
    // Handles: a behaviour destroyed before its start step simply reads as gone.
    std::vector<Handle<Behaviour>> pendingStarts;
    std::uint64_t nextSequence = 1;

    std::vector<TrackerEntry> trackers;
    std::vector<std::vector<ComponentTracker*>> trackersByClass; // by ComponentClass::Index
    std::vector<char> classResolved;
    std::unordered_map<std::type_index, std::unique_ptr<ComponentTracker>> ownedSets;
    bool fixedBacklogDropped = false;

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
    const std::uint64_t deaths = Object::DestroyedCount();
    try {
        f();
    } catch (const std::exception& e) {
        LogCallbackException(&c, deaths, what, e.what());
    } catch (...) {
        LogCallbackException(&c, deaths, what, "unknown exception");
    }
}

template <typename T> std::vector<T*> Runtime::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> out;
    ForEachObject(
        [&](GameObject& go) {
            for (auto& c : go.Components()) {
                if (c->IsDestroyPending() || !c->Class().template IsA<T>(*c)) continue;
                out.push_back(ComponentClass::Cast<T>(c.get()));
            }
        },
        includeInactive);
    return out;
}

template <typename T> void Runtime::Track(ComponentTracker& tracker) {
    TrackerEntry entry{&tracker, [](const ComponentClass& k, const Component& c) { return k.IsA<T>(c); }};
    trackers.push_back(entry);
    trackersByClass.clear();
    classResolved.clear();
    ReportExisting(entry);
}

template <typename T> ComponentSet<T>& Runtime::Enabled() {
    auto& slot = ownedSets[std::type_index(typeid(T))];
    if (!slot) slot = std::make_unique<ComponentSet<T>>(*this);
    return static_cast<ComponentSet<T>&>(*slot);
}

template <typename T> ComponentSet<T>::ComponentSet(Runtime& rt, SetMembers m) : runtime(rt), members(m) {
    rt.Track<T>(*this);
}

template <typename T> ComponentSet<T>::~ComponentSet() {
    runtime.Untrack(*this);
}

template <typename T> void ComponentSet<T>::Join(Component& c) {
    if (index.count(&c)) return;
    index.emplace(&c, items.size());
    items.emplace_back(&c, ComponentClass::Cast<T>(&c));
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
