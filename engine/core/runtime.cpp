#include "engine/core/runtime.h"

#include "engine/core/behaviour.h"
#include "engine/core/data_json.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/routine_state.h"
#include "engine/core/scene_loader.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <future>
#include <sstream>
#include <unordered_set>

namespace engine {
namespace {
Runtime* current = nullptr;
constexpr double kTimeEpsilon = 1e-6;
} // namespace

void LogCallbackException(Component& c, const char* what, const char* message) {
    Log::ErrorF("Exception in {}.{} on '{}': {}", c.TypeName(), what, c.transform().Path(), message);
}

struct Runtime::Invocation {
    Handle<Behaviour> owner;
    std::string method;
    double due;
    float rate; // <= 0: once
    bool cancelled = false;
};

struct Runtime::Loading {
    std::string name;
    LoadSceneMode mode;
    std::shared_ptr<AsyncOperation> op;
    bool background;
    std::string path;
    std::future<Result<Json>> parsed;
    std::optional<Result<Json>> json;
    bool ready = false;
};

Runtime::Runtime(RuntimeOptions opts) : options(std::move(opts)) {
    previous = current;
    current = this;
    persistentScene = std::make_unique<Scene>();
    persistentScene->name = "DontDestroyOnLoad";
    persistentScene->loaded = persistentScene->valid = persistentScene->persistent = true;
    persistentScene->id = nextSceneId++;
    templateScene = std::make_unique<Scene>();
    templateScene->name = "__templates";
    templateScene->valid = true;
    templateScene->id = nextSceneId++;
    if (!options.dataFolder.empty()) {
        settings.LoadFile(options.dataFolder + "/project.json");
        assets.Index(options.dataFolder);
    }
    fixedDeltaTime = settings.fixedStep;
    if (options.makeSystems) {
        for (const SystemFactory& f : SystemRegistry::All()) {
            if (auto s = f.make(*this)) AddSystem(std::move(s), f.order);
        }
    }
}

Runtime::~Runtime() {
    // Tear down the scenes first so components can still reach their systems.
    std::vector<GameObject*> roots;
    for (auto& o : objects)
        if (!o->transform().Parent()) roots.push_back(o.get());
    for (GameObject* r : roots)
        DestroyNow(r);
    routines.clear();
    invocations.clear();
    objects.clear();
    systemsByType.clear();
    while (!systems.empty())
        systems.pop_back();
    current = previous;
}

Runtime& Runtime::Current() {
    if (!current) {
        Log::Error("No engine runtime is running");
        std::abort();
    }
    return *current;
}

Runtime* Runtime::CurrentOrNull() {
    return current;
}

void Runtime::AddSystem(std::unique_ptr<EngineSystem> system, int order) {
    EngineSystem* raw = system.get();
    auto& ref = *raw;
    systemsByType[std::type_index(typeid(ref))] = raw;
    SystemEntry entry{order, std::move(system)};
    auto it = std::upper_bound(systems.begin(), systems.end(), order,
                               [](int o, const SystemEntry& e) { return o < e.order; });
    systems.insert(it, std::move(entry));
}

// ------------------------------------------------------------------ frame loop

void Runtime::StepFrames(int frames, float unscaledDelta) {
    for (int i = 0; i < frames && !quitRequested; ++i)
        Step(unscaledDelta);
}

void Runtime::StepSeconds(float seconds, float unscaledDelta) {
    int frames = static_cast<int>(std::ceil(seconds / unscaledDelta - 1e-4));
    StepFrames(frames, unscaledDelta);
}

void Runtime::Step(float unscaledDelta) {
    Runtime* saved = current;
    current = this;
    realtime += unscaledDelta;
    unscaledDeltaTime = std::min(unscaledDelta, maximumDeltaTime);
    deltaTime = unscaledDeltaTime * timeScale;
    gameTime += deltaTime;
    unscaledTime += unscaledDeltaTime;
    ++frameCount;

    for (auto& s : systems)
        s.system->BeginFrame();
    mainThread.Drain();
    RunStarts();
    RunFixedSteps();
    for (auto& s : systems)
        s.system->EarlyUpdate();
    RunBehaviours(&Behaviour::Update, "Update");
    ResumeRoutines(WaitKind::NextFrame);
    RunInvokes();
    for (auto& s : systems)
        s.system->Animate(deltaTime);
    RunBehaviours(&Behaviour::LateUpdate, "LateUpdate");
    for (auto& s : systems)
        s.system->AfterLateUpdate();
    ResumeRoutines(WaitKind::EndOfFrame);
    ProcessDestroys();
    ProcessLoads();
    for (auto& s : systems)
        s.system->EndOfFrame();
    CompactRoutines();
    current = saved;
}

void Runtime::RunStarts() {
    if (pendingStarts.empty()) return;
    std::vector<Behaviour*> sorted;
    sorted.swap(pendingStarts);
    std::stable_sort(sorted.begin(), sorted.end(), [](Behaviour* a, Behaviour* b) {
        if (a->executionOrder != b->executionOrder) return a->executionOrder < b->executionOrder;
        return a->sequence < b->sequence;
    });
    // Handles: a Start may destroy a behaviour further down the batch at once.
    std::vector<Handle<Behaviour>> batch(sorted.begin(), sorted.end());
    for (auto& h : batch) {
        Behaviour* b = h.Get();
        if (!b) continue;
        if (b->IsDestroyPending() && !b->gameObject().ActiveInHierarchy()) continue;
        if (!b->enabled || !b->gameObject().ActiveInHierarchy()) {
            pendingStarts.push_back(b); // starts at its first enabled frame
            continue;
        }
        b->started = true;
        b->startQueued = false;
        Guard(*b, "Start", [b] { b->Start(); });
    }
}

void Runtime::RunFixedSteps() {
    fixedAccumulator += deltaTime;
    while (fixedAccumulator + kTimeEpsilon >= fixedDeltaTime && fixedDeltaTime > 0) {
        fixedAccumulator -= fixedDeltaTime;
        inFixedStep = true;
        RunBehaviours(&Behaviour::FixedUpdate, "FixedUpdate");
        for (auto& s : systems)
            s.system->FixedStep(fixedDeltaTime);
        ++fixedStepCount;
        ResumeRoutines(WaitKind::FixedStep);
        inFixedStep = false;
    }
}

void Runtime::SortBehaviours() {
    if (!addedBehaviours.empty()) {
        behaviours.insert(behaviours.end(), addedBehaviours.begin(), addedBehaviours.end());
        addedBehaviours.clear();
        behavioursDirty = true;
    }
    if (behaviourHoles) CompactBehaviours();
    if (!behavioursDirty) return;
    std::stable_sort(behaviours.begin(), behaviours.end(), [](Behaviour* a, Behaviour* b) {
        if (a->executionOrder != b->executionOrder) return a->executionOrder < b->executionOrder;
        return a->sequence < b->sequence;
    });
    behavioursDirty = false;
}

void Runtime::CompactBehaviours() {
    std::erase(behaviours, nullptr);
    behaviourHoles = false;
}

void Runtime::RunBehaviours(void (Behaviour::*callback)(), const char* what) {
    SortBehaviours();
    const std::size_t count = behaviours.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours[i];
        if (!b || !b->started || !b->enabled || !b->gameObject().ActiveInHierarchy()) continue;
        try {
            (b->*callback)();
        } catch (const std::exception& e) {
            LogCallbackException(*b, what, e.what());
        } catch (...) {
            LogCallbackException(*b, what, "unknown exception");
        }
    }
}

std::vector<Handle<Behaviour>> Runtime::BehavioursInOrder() const {
    // Leaves `behaviours` alone: these walks can happen inside a RunBehaviours pass.
    std::vector<Behaviour*> list;
    for (Behaviour* b : behaviours)
        if (b) list.push_back(b);
    list.insert(list.end(), addedBehaviours.begin(), addedBehaviours.end());
    std::stable_sort(list.begin(), list.end(), [](Behaviour* a, Behaviour* b) {
        if (a->executionOrder != b->executionOrder) return a->executionOrder < b->executionOrder;
        return a->sequence < b->sequence;
    });
    return {list.begin(), list.end()};
}

void Runtime::SetApplicationPaused(bool paused) {
    if (paused == applicationPaused) return;
    applicationPaused = paused;
    for (auto& h : BehavioursInOrder()) {
        Behaviour* b = h.Get();
        if (!b || !b->IsActiveAndEnabled()) continue;
        Guard(*b, "OnApplicationPause", [b, paused] { b->OnApplicationPause(paused); });
    }
}

void Runtime::Quit() {
    if (quitRequested) return;
    for (auto& h : BehavioursInOrder()) {
        Behaviour* b = h.Get();
        if (!b || !b->IsActiveAndEnabled()) continue;
        Guard(*b, "OnApplicationQuit", [b] { b->OnApplicationQuit(); });
    }
    quitRequested = true;
}

// ------------------------------------------------------------------ delayed calls

void Runtime::ScheduleInvoke(Behaviour& owner, std::string method, float delay, float rate) {
    auto inv = std::make_unique<Invocation>();
    inv->owner = Handle<Behaviour>(&owner);
    inv->method = std::move(method);
    inv->due = gameTime + std::max(0.0f, delay);
    inv->rate = rate;
    invocations.push_back(std::move(inv));
}

void Runtime::CancelInvokes(const Behaviour& owner, std::string_view method) {
    for (auto& inv : invocations)
        if (inv->owner.Get() == &owner && (method.empty() || inv->method == method)) inv->cancelled = true;
}

bool Runtime::HasInvokes(const Behaviour& owner, std::string_view method) const {
    for (auto& inv : invocations)
        if (!inv->cancelled && inv->owner.Get() == &owner && (method.empty() || inv->method == method))
            return true;
    return false;
}

void Runtime::RunInvokes() {
    // Calls scheduled while running wait for the next frame's turn, even with no delay.
    const std::size_t count = invocations.size();
    for (std::size_t i = 0; i < count; ++i) {
        Invocation* inv = invocations[i].get();
        if (inv->cancelled) continue;
        Behaviour* b = inv->owner.Get();
        if (!b) {
            inv->cancelled = true;
            continue;
        }
        if (gameTime + kTimeEpsilon < inv->due) continue;
        if (inv->rate > 0)
            inv->due += inv->rate;
        else
            inv->cancelled = true;
        Value none;
        bool found = false;
        Guard(*b, inv->method.c_str(), [&] { found = CallMethod(*b, inv->method, none); });
        if (!found) {
            Log::ErrorF("Trying to Invoke method: {}.{} couldn't be called.", b->TypeName(), inv->method);
            inv->cancelled = true;
        }
    }
    std::erase_if(invocations, [](auto& inv) { return inv->cancelled; });
}

// ------------------------------------------------------------------ objects

GameObject* Runtime::CreateObject(std::string name, Scene* scene) {
    Scene* target = scene ? scene : &ActiveScene();
    auto go =
        std::unique_ptr<GameObject>(new GameObject(std::move(name), target, target == templateScene.get()));
    GameObject* raw = go.get();
    objects.push_back(std::move(go));
    RegisterObject(raw);
    target->roots.push_back(raw);
    raw->activeInHierarchy = !raw->isTemplate && target->loaded;
    return raw;
}

void Runtime::RegisterObject(GameObject* object) {
    objectsById[object->InstanceId()] = object;
}

GameObject* Runtime::FindByInstanceId(std::uint64_t id) {
    auto it = objectsById.find(id);
    return it == objectsById.end() ? nullptr : it->second;
}

void Runtime::OnComponentAdded(Component& component) {
    auto* b = dynamic_cast<Behaviour*>(&component);
    if (!b) return;
    b->sequence = nextSequence++;
    if (const TypeInfo* t = TypeRegistry::Get().Of(*b)) b->executionOrder = t->ExecutionOrder();
    GameObject& go = b->gameObject();
    if (go.IsTemplate() || !go.ActiveInHierarchy()) return;
    Activate({&go});
}

void Runtime::Activate(const std::vector<GameObject*>& becameActive) {
    std::vector<Behaviour*> list;
    for (GameObject* go : becameActive)
        for (auto& c : go->Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.push_back(b);
    std::stable_sort(list.begin(), list.end(), [](Behaviour* a, Behaviour* b) {
        if (a->executionOrder != b->executionOrder) return a->executionOrder < b->executionOrder;
        return a->sequence < b->sequence;
    });
    std::vector<Handle<Behaviour>> handles(list.begin(), list.end());
    for (auto& h : handles) {
        Behaviour* b = h.Get();
        if (!b || !b->gameObject().ActiveInHierarchy()) continue;
        if (!b->awoken) {
            b->awoken = true;
            addedBehaviours.push_back(b);
            Guard(*b, "Awake", [b] { b->Awake(); });
        }
        if (!h || !b->gameObject().ActiveInHierarchy()) continue;
        // Already enabled when a component added to this object, or its own Awake, got here first.
        if (b->enabled && !b->enableDelivered) {
            if (!b->started && !b->startQueued) QueueStart(*b);
            b->enableDelivered = true;
            Guard(*b, "OnEnable", [b] { b->OnEnable(); });
        }
    }
}

void Runtime::QueueStart(Behaviour& b) {
    b.startQueued = true;
    pendingStarts.push_back(&b);
}

void Runtime::Deactivate(const std::vector<GameObject*>& becameInactive) {
    // A snapshot: OnDisable may add or destroy components.
    std::vector<Handle<Behaviour>> list;
    for (GameObject* go : becameInactive)
        for (auto& c : go->Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) list.emplace_back(b);
    for (auto& h : list) {
        Behaviour* b = h.Get();
        if (!b) continue;
        StopRoutines(*b);
        if (b->enableDelivered && b->enabled) {
            b->enableDelivered = false;
            Guard(*b, "OnDisable", [b] { b->OnDisable(); });
        }
    }
}

void Runtime::Destroy(Object* target, float delay) {
    if (!target) return;
    if (dynamic_cast<Asset*>(target)) {
        Log::Warning("Destroying assets is not permitted to avoid data loss: " + target->Name());
        return;
    }
    if (dynamic_cast<Transform*>(target)) {
        Log::Error(
            "Can't destroy Transform component of '" + target->Name() +
            "'. If you want to destroy the game object, please call Destroy on the game object instead.");
        return;
    }
    destroys.push_back({Handle<Object>(target), gameTime + std::max(0.0f, delay)});
    if (delay <= 0) {
        target->destroyPending = true;
        if (auto* go = dynamic_cast<GameObject*>(target)) {
            std::function<void(Transform&)> mark = [&](Transform& t) {
                t.gameObject().destroyPending = true;
                for (Transform* c : t.Children())
                    mark(*c);
            };
            mark(go->transform());
        }
    }
}

void Runtime::DestroyImmediate(Object* target) {
    if (auto* go = dynamic_cast<GameObject*>(target))
        DestroyNow(go);
    else if (auto* c = dynamic_cast<Component*>(target))
        DestroyComponentNow(c);
}

void Runtime::ProcessDestroys() {
    // Callbacks run here may ask for more destroys; those that are due go in this pass too.
    for (std::size_t i = 0; i < destroys.size(); ++i) {
        if (destroys[i].dueTime > gameTime + kTimeEpsilon) continue;
        Object* target = destroys[i].target.Get();
        destroys[i].target.Reset();
        if (!target) continue;
        if (auto* go = dynamic_cast<GameObject*>(target))
            DestroyNow(go);
        else if (auto* c = dynamic_cast<Component*>(target))
            DestroyComponentNow(c);
    }
    std::erase_if(destroys, [](const PendingDestroy& d) { return !d.target; });
}

void Runtime::DestroyNow(GameObject* object) {
    std::vector<GameObject*> subtree;
    std::function<void(GameObject&)> collect = [&](GameObject& g) {
        subtree.push_back(&g);
        for (Transform* c : g.transform().Children())
            collect(c->gameObject());
    };
    collect(*object);
    for (GameObject* g : subtree)
        g->destroyPending = true;

    std::vector<GameObject*> active;
    for (GameObject* g : subtree)
        if (g->activeInHierarchy) active.push_back(g);
    Deactivate(active);
    for (GameObject* g : subtree)
        g->activeInHierarchy = false;

    std::unordered_set<const Behaviour*> dying;
    // A snapshot: OnDestroy may add components.
    std::vector<Behaviour*> doomedBehaviours;
    for (GameObject* g : subtree)
        for (auto& c : g->Components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) doomedBehaviours.push_back(b);
    for (Behaviour* b : doomedBehaviours) {
        StopRoutines(*b);
        CancelInvokes(*b);
        if (b->awoken) Guard(*b, "OnDestroy", [b] { b->OnDestroy(); });
        dying.insert(b);
    }
    for (GameObject* g : subtree)
        for (auto& s : systems)
            s.system->OnObjectDestroyed(*g);

    for (auto& b : behaviours)
        if (b && dying.count(b)) {
            b = nullptr;
            behaviourHoles = true;
        }
    std::erase_if(addedBehaviours, [&](Behaviour* b) { return dying.count(b) > 0; });
    std::erase_if(pendingStarts, [&](Behaviour* b) { return dying.count(b) > 0; });

    object->transform().DetachFromParent();
    if (Scene* s = object->scene) std::erase(s->roots, object);

    std::unordered_set<const GameObject*> doomed(subtree.begin(), subtree.end());
    for (GameObject* g : subtree) {
        for (auto& c : g->components)
            c->Detach();
        g->Detach();
        objectsById.erase(g->InstanceId());
    }
    std::erase_if(objects, [&](const std::unique_ptr<GameObject>& o) { return doomed.count(o.get()) > 0; });
}

void Runtime::DestroyComponentNow(Component* component) {
    GameObject& go = component->gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(component)) {
        StopRoutines(*b);
        CancelInvokes(*b);
        if (b->enableDelivered && b->enabled && go.ActiveInHierarchy()) {
            b->enableDelivered = false;
            Guard(*b, "OnDisable", [b] { b->OnDisable(); });
        }
        if (b->awoken) Guard(*b, "OnDestroy", [b] { b->OnDestroy(); });
        for (auto& x : behaviours)
            if (x == b) {
                x = nullptr;
                behaviourHoles = true;
            }
        std::erase(addedBehaviours, b);
        std::erase(pendingStarts, b);
    }
    component->Detach();
    std::erase_if(go.components,
                  [component](const std::unique_ptr<Component>& c) { return c.get() == component; });
}

void Runtime::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    if (object->transform().Parent()) {
        Log::Warning("DontDestroyOnLoad only works for root GameObjects or components on root GameObjects.");
        return;
    }
    if (object->scene == persistentScene.get()) return;
    if (object->scene) std::erase(object->scene->roots, object);
    persistentScene->roots.push_back(object);
    object->SetSceneRecursive(persistentScene.get());
}

GameObject* Runtime::Instantiate(const GameObject& original, Transform* parent) {
    return CloneHierarchy(original, parent);
}

GameObject* Runtime::Instantiate(const GameObject& original, const Vector3& position,
                                 const Quaternion& rotation, Transform* parent) {
    return SceneLoader::Clone(*this, original, parent, &position, &rotation);
}

GameObject* Runtime::CloneHierarchy(const GameObject& original, Transform* parent) {
    return SceneLoader::Clone(*this, original, parent, nullptr, nullptr);
}

// ------------------------------------------------------------------ queries

void Runtime::ForEachObject(const std::function<void(GameObject&)>& fn, bool includeInactive) {
    std::function<void(GameObject&)> walk = [&](GameObject& g) {
        if (!includeInactive && !g.activeInHierarchy) return;
        fn(g);
        // Copy: the callback may add children.
        auto children = g.transform().Children();
        for (Transform* c : children)
            walk(c->gameObject());
    };
    auto visit = [&](Scene& s) {
        auto roots = s.roots;
        for (GameObject* r : roots)
            walk(*r);
    };
    for (auto& s : scenes)
        visit(*s);
    visit(*persistentScene);
}

GameObject* Runtime::Find(std::string_view nameOrPath, bool includeInactive) {
    GameObject* found = nullptr;
    const bool isPath = nameOrPath.find('/') != std::string_view::npos;
    std::string_view path = nameOrPath;
    if (isPath && path.front() == '/') path.remove_prefix(1);
    ForEachObject(
        [&](GameObject& g) {
            if (found) return;
            if (isPath ? g.transform().Path() == path : g.Name() == nameOrPath) found = &g;
        },
        includeInactive);
    return found;
}

GameObject* Runtime::FindWithTag(std::string_view tag) {
    auto all = FindGameObjectsWithTag(tag);
    return all.empty() ? nullptr : all.front();
}

std::vector<GameObject*> Runtime::FindGameObjectsWithTag(std::string_view tag) {
    std::vector<GameObject*> out;
    ForEachObject(
        [&](GameObject& g) {
            if (g.Tag() == tag && !g.IsDestroyPending()) out.push_back(&g);
        },
        false);
    return out;
}

// ------------------------------------------------------------------ scenes

Scene& Runtime::ActiveScene() {
    if (!activeScene) activeScene = &CreateScene("Untitled");
    return *activeScene;
}

Scene& Runtime::CreateScene(std::string name) {
    auto s = std::make_unique<Scene>();
    s->name = std::move(name);
    s->buildIndex = settings.SceneIndex(s->name);
    s->loaded = s->valid = true;
    s->id = nextSceneId++;
    Scene* raw = s.get();
    scenes.push_back(std::move(s));
    if (!activeScene) activeScene = raw;
    return *raw;
}

bool Runtime::SetActiveScene(Scene& scene) {
    if (!scene.loaded || scene.persistent) return false;
    if (activeScene == &scene) return true;
    Scene* old = activeScene;
    activeScene = &scene;
    SceneManager::ActiveSceneChanged().Invoke(old, &scene);
    return true;
}

void Runtime::UnloadScene(Scene& scene) {
    // One at a time: an OnDestroy may destroy another root, or make a new object that lands in
    // this scene and must go with it.
    while (!scene.roots.empty()) {
        GameObject* r = scene.roots.front();
        DestroyNow(r);
        std::erase(scene.roots, r);
    }
    scene.loaded = false;
    if (activeScene == &scene) activeScene = nullptr;
    std::erase_if(scenes, [&](const std::unique_ptr<Scene>& s) { return s.get() == &scene; });
}

namespace {
Result<Json> ReadSceneFile(const std::string& path) {
    auto json = DataJson::ReadFile(path);
    if (!json) return Result<Json>::Failure("Scene file " + json.Error());
    return json;
}
} // namespace

void Runtime::RequestLoad(std::string name, LoadSceneMode mode, std::shared_ptr<AsyncOperation> op,
                          bool background) {
    auto l = std::make_unique<Loading>();
    l->name = std::move(name);
    l->mode = mode;
    l->op = op ? std::move(op) : std::make_shared<AsyncOperation>();
    l->background = background;
    if (auto bare = SceneLoader::CheckSceneName(l->name); !bare) {
        Log::Error("Scene couldn't be loaded: " + bare.Error());
        l->op->Fail(bare.Error());
        return;
    }
    l->path = options.dataFolder + "/scenes/" + l->name + ".json";
    if (background) {
        std::string path = l->path;
        l->parsed = std::async(std::launch::async, [path] { return ReadSceneFile(path); });
    } else {
        l->json = ReadSceneFile(l->path);
        l->ready = true;
    }
    loads.push_back(std::move(l));
}

void Runtime::ProcessLoads() {
    for (std::size_t i = 0; i < loads.size();) {
        Loading& l = *loads[i];
        if (!l.ready && l.parsed.valid() &&
            l.parsed.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
            l.json = l.parsed.get();
            l.ready = true;
        }
        if (!l.ready) {
            l.op->progress = 0.5f;
            ++i;
            continue;
        }
        if (!l.op->allowSceneActivation) {
            l.op->progress = 0.9f;
            ++i;
            continue;
        }
        auto taken = std::move(loads[i]);
        loads.erase(loads.begin() + static_cast<long>(i));
        Result<Json>& json = *taken->json;
        if (!json) {
            Log::Error(json.Error() + "; the loaded scenes stay");
            taken->op->Fail(json.Error());
            continue;
        }
        if (!LoadSceneFromJson(json.Value(), taken->name, taken->path, taken->mode)) {
            taken->op->Fail("the file '" + taken->path + "' is not a scene");
            continue;
        }
        taken->op->progress = 1;
        taken->op->done = true;
    }
}

Scene* Runtime::LoadSceneNow(std::string_view name, LoadSceneMode mode) {
    if (auto bare = SceneLoader::CheckSceneName(name); !bare) {
        Log::Error("Scene couldn't be loaded: " + bare.Error());
        return nullptr;
    }
    std::string path = options.dataFolder + "/scenes/" + std::string(name) + ".json";
    auto json = ReadSceneFile(path);
    if (!json) {
        Log::Error(json.Error());
        return nullptr;
    }
    return LoadSceneFromJson(json.Value(), std::string(name), path, mode);
}

Scene* Runtime::LoadSceneFromJson(const Json& json, std::string name, const std::string& origin,
                                  LoadSceneMode mode) {
    // Checked before anything is unloaded: a file that is no scene leaves the game where it was.
    if (auto shape = SceneLoader::CheckScene(json); !shape) {
        Log::ErrorF("Load error in '{}': {}", origin, shape.Error());
        return nullptr;
    }
    Runtime* saved = current;
    current = this;
    if (mode == LoadSceneMode::Single) {
        while (!scenes.empty())
            UnloadScene(*scenes.back());
        activeScene = nullptr;
    }
    Scene* old = activeScene;
    Scene& scene = CreateScene(std::move(name));
    if (mode == LoadSceneMode::Single) activeScene = &scene;
    SceneLoader::Populate(*this, scene, json, origin);
    for (auto& s : systems)
        s.system->OnSceneActivated(scene);
    SceneManager::SceneLoaded().Invoke(&scene, mode);
    if (mode == LoadSceneMode::Single) SceneManager::ActiveSceneChanged().Invoke(old, &scene);
    current = saved;
    return &scene;
}

// ------------------------------------------------------------------ routines

RoutineHandle Runtime::StartRoutine(Behaviour& owner, Routine routine, std::string name,
                                    std::shared_ptr<RoutineState> parent) {
    if (!routine.Valid()) return {};
    if (!owner.gameObject().ActiveInHierarchy() || owner.IsDestroyPending()) {
        Log::WarningF("Coroutine couldn't be started because the game object '{}' is inactive!",
                      owner.Name());
        return {};
    }
    auto state = std::make_shared<RoutineState>();
    state->handle = routine.Release();
    state->handle.promise().state = state.get();
    state->owner = Handle<Behaviour>(&owner);
    state->name = std::move(name);
    state->frame = frameCount;
    state->self = state;
    if (parent) {
        state->parent = parent;
        parent->nested.push_back(state);
    }
    routines.push_back(state);
    RoutineHandle handle(state);
    detail::ResumeState(state);
    return handle;
}

void Runtime::StopRoutine(const RoutineHandle& handle) {
    if (auto s = handle.Lock()) detail::StopState(*s);
}

void Runtime::StopRoutines(const Behaviour& owner, std::string_view name) {
    for (std::size_t i = 0; i < routines.size(); ++i) {
        RoutineState& s = *routines[i];
        if (s.finished) continue;
        if (s.owner.Get() != &owner) continue;
        if (!name.empty() && s.name != name) continue;
        detail::StopState(s);
    }
}

void Runtime::ResumeRoutines(WaitKind phase) {
    const std::size_t count = routines.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<RoutineState> s = routines[i];
        if (s->finished || s->running) continue;
        if (!s->owner) {
            detail::StopState(*s);
            continue;
        }
        bool due = false;
        switch (s->wait) {
        case WaitKind::FixedStep:
            due = phase == WaitKind::FixedStep && fixedStepCount >= s->until;
            break;
        case WaitKind::EndOfFrame:
            due = phase == WaitKind::EndOfFrame;
            break;
        case WaitKind::Seconds:
            due =
                phase == WaitKind::NextFrame && frameCount > s->frame && gameTime + kTimeEpsilon >= s->until;
            break;
        case WaitKind::RealSeconds:
            due =
                phase == WaitKind::NextFrame && frameCount > s->frame && realtime + kTimeEpsilon >= s->until;
            break;
        case WaitKind::NextFrame:
            due = phase == WaitKind::NextFrame && frameCount > s->frame;
            break;
        case WaitKind::Until:
        case WaitKind::While:
        case WaitKind::Task:
            if (phase == WaitKind::NextFrame && frameCount > s->frame) {
                bool value = false;
                Behaviour* owner = s->owner.Get();
                Guard(*owner, "coroutine condition", [&] { value = s->condition(); });
                due = s->wait == WaitKind::While ? !value : value;
            }
            break;
        case WaitKind::Routine:
            due = !s->awaited || s->awaited->finished;
            break;
        case WaitKind::None:
            due = phase == WaitKind::NextFrame;
            break;
        }
        if (due) detail::ResumeState(s);
    }
}

void Runtime::CompactRoutines() {
    std::erase_if(routines,
                  [](const std::shared_ptr<RoutineState>& s) { return s->finished && !s->running; });
}

} // namespace engine
