// The core's hot paths: the update dispatch with and without the engine's systems, the frame
// cost of objects that have nothing to do, a message by name, resuming waiting routines,
// destroying one object among many, loading and unloading a large scene and instancing a
// prefab.
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

using namespace engine;

namespace {

class Counter : public Behaviour {
public:
    int updates = 0;
    int pings = 0;
    void Update() override { ++updates; }
    void Ping() { ++pings; }
};

class Looper : public Behaviour {
public:
    long long resumes = 0;
    Routine Loop() {
        for (;;) {
            co_await WaitForNextFrame{};
            ++resumes;
        }
    }
};

// What a pickup in a level carries: a few designer fields, one of them a reference to its own
// object, which a copy must point at itself.
class Pickup : public Behaviour {
public:
    int amount = 1;
    float respawnTime = 30;
    std::string itemName = "battery";
    Handle<GameObject> self;
};

// The sizes the workloads grow through, so that a cost per object shows as a straight line.
void ObjectSizes(benchmark::internal::Benchmark* b) {
    b->Arg(1000)->Arg(10000)->Arg(100000);
}

// Time per item, for the counters that show a cost per behaviour or per object.
benchmark::Counter NsPer(benchmark::State& state, std::int64_t items) {
    return benchmark::Counter(static_cast<double>(state.iterations()) * static_cast<double>(items),
                              benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

double Seconds(std::chrono::steady_clock::time_point since) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

Json SceneOf(int count) {
    Json objects = Json::array();
    for (int i = 0; i < count; ++i) {
        Json o = Json::object();
        o["id"] = fmt::format("o{}", i);
        o["name"] = fmt::format("Object{}", i);
        o["position"] = Json::array({i, 0, 0});
        o["components"] = Json::array({Json::object({{"type", "Counter"}})});
        objects.push_back(std::move(o));
    }
    Json scene = Json::object();
    scene["objects"] = std::move(objects);
    return scene;
}

const Json& EmptyScene() {
    static const Json empty = Json::object({{"objects", Json::array()}});
    return empty;
}

// A game data folder holding one prefab, removed when the benchmark ends.
struct PrefabFolder {
    std::filesystem::path dir;
    PrefabFolder() {
        dir = std::filesystem::temp_directory_path() / fmt::format("vrex-bench-{}", std::random_device{}());
        std::filesystem::create_directories(dir / "prefabs");
        std::ofstream(dir / "project.json") << "{}";
        std::ofstream(dir / "prefabs" / "Pickup.json") << R"({
          "id": "root", "name": "Pickup", "tag": "Respawn",
          "components": [ { "type": "Pickup", "fields": {
              "amount": 3, "respawnTime": 12.5, "itemName": "fuse", "self": "@root" } } ] })";
    }
    ~PrefabFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(dir, ignored);
    }
};

} // namespace

VREX_REFLECT(Counter) {
    t.Base<Behaviour>();
    t.Method("Ping", &Counter::Ping);
}
VREX_REFLECT(Looper) {
    t.Base<Behaviour>();
}
VREX_REFLECT(Pickup) {
    t.Base<Behaviour>();
    t.Field("amount", &Pickup::amount);
    t.Field("respawnTime", &Pickup::respawnTime);
    t.Field("itemName", &Pickup::itemName);
    t.Field("self", &Pickup::self);
}

// One frame of N behaviours with only an Update each. Fixed steps are kept out of the figure
// (one Update pass per frame), so the two variants differ only by the systems' frame work.
static void UpdateDispatch(benchmark::State& state, bool systems) {
    Log::SetConsoleEnabled(false);
    const auto count = state.range(0);
    Runtime rt{RuntimeOptions{.dataFolder = {}, .makeSystems = systems}};
    rt.fixedDeltaTime = 1000;
    for (std::int64_t i = 0; i < count; ++i)
        GameObject::Create("c")->AddComponent<Counter>();
    rt.Step(0.02f);
    for (auto _ : state)
        rt.Step(0.02f);
    state.SetItemsProcessed(state.iterations() * count);
    state.counters["ns_per_call"] = NsPer(state, count);
}
static void UpdateDispatchNoSystems(benchmark::State& state) {
    UpdateDispatch(state, false);
}
static void UpdateDispatchWithSystems(benchmark::State& state) {
    UpdateDispatch(state, true);
}
BENCHMARK(UpdateDispatchNoSystems)->Apply(ObjectSizes)->Unit(benchmark::kMicrosecond);
BENCHMARK(UpdateDispatchWithSystems)->Apply(ObjectSizes)->Unit(benchmark::kMicrosecond);

// A frame with the systems running over N objects that have no component beside their
// transform and move nowhere: what such an object costs every frame by merely existing.
static void FrameOverBareObjects(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const auto count = state.range(0);
    Runtime rt{RuntimeOptions{}};
    for (std::int64_t i = 0; i < count; ++i)
        GameObject::Create("bare");
    rt.Step(0.02f);
    for (auto _ : state)
        rt.Step(0.02f);
    state.counters["ns_per_object"] = NsPer(state, count);
}
BENCHMARK(FrameOverBareObjects)->Apply(ObjectSizes)->Unit(benchmark::kMicrosecond);

static void MessageToFiveComponents(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Runtime rt{RuntimeOptions{.dataFolder = {}, .makeSystems = false}};
    GameObject* go = GameObject::Create("target");
    for (int i = 0; i < 5; ++i)
        go->AddComponent<Counter>();
    for (auto _ : state)
        go->SendMessage("Ping");
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(MessageToFiveComponents);

static void Resume10kRoutines(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Runtime rt{RuntimeOptions{.dataFolder = {}, .makeSystems = false}};
    rt.fixedDeltaTime = 1000;
    auto* looper = GameObject::Create("loops")->AddComponent<Looper>();
    for (int i = 0; i < 10000; ++i)
        looper->StartCoroutine(looper->Loop());
    for (auto _ : state)
        rt.Step(0.02f);
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(Resume10kRoutines)->Unit(benchmark::kMicrosecond);

// Destroys one object picked at random among N and runs the frame that carries the destroy
// out. A replacement is made outside the timed part, so N stays the same. Without systems the
// frame itself costs nothing per object, which leaves the destroy.
static void DestroyOneAmong(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const auto count = state.range(0);
    Runtime rt{RuntimeOptions{.dataFolder = {}, .makeSystems = false}};
    std::vector<GameObject*> pool;
    for (std::int64_t i = 0; i < count; ++i)
        pool.push_back(GameObject::Create("o"));
    rt.Step(0.02f);
    std::mt19937 rng(11);
    for (auto _ : state) {
        std::size_t pick = std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(rng);
        GameObject* doomed = pool[pick];
        auto start = std::chrono::steady_clock::now();
        Destroy(doomed);
        rt.Step(0.02f);
        state.SetIterationTime(Seconds(start));
        pool[pick] = GameObject::Create("o");
    }
}
BENCHMARK(DestroyOneAmong)->Apply(ObjectSizes)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Loading a scene of 1,000 objects with a behaviour each. The previous copy is unloaded
// outside the timed part.
static void LoadScene1000Objects(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const Json scene = SceneOf(1000);
    Runtime rt{RuntimeOptions{.dataFolder = {}, .makeSystems = false}};
    for (auto _ : state) {
        rt.LoadSceneFromJson(EmptyScene(), "Empty", "bench");
        auto start = std::chrono::steady_clock::now();
        rt.LoadSceneFromJson(scene, "Big", "bench");
        state.SetIterationTime(Seconds(start));
    }
}
BENCHMARK(LoadScene1000Objects)->UseManualTime()->Unit(benchmark::kMillisecond);

// Unloading a scene of N root objects with a behaviour each, by loading an empty scene in
// its place. The big scene is loaded outside the timed part.
static void UnloadSceneOfRoots(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const Json scene = SceneOf(static_cast<int>(state.range(0)));
    Runtime rt{RuntimeOptions{.dataFolder = {}, .makeSystems = false}};
    for (auto _ : state) {
        rt.LoadSceneFromJson(scene, "Big", "bench");
        rt.Step(0.02f);
        auto start = std::chrono::steady_clock::now();
        rt.LoadSceneFromJson(EmptyScene(), "Empty", "bench");
        state.SetIterationTime(Seconds(start));
    }
}
// The largest scene takes long to build and, while unloading is slow, to unload.
BENCHMARK(UnloadSceneOfRoots)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(UnloadSceneOfRoots)->Arg(100000)->Iterations(2)->UseManualTime()->Unit(benchmark::kMillisecond);

// Instancing N copies of a one-object prefab with a behaviour whose fields include a
// reference to the prefab's own object. The copies are destroyed outside the timed part.
static void InstantiatePrefab(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const auto count = state.range(0);
    PrefabFolder folder;
    Runtime rt{RuntimeOptions{.dataFolder = folder.dir.string()}};
    rt.LoadSceneFromJson(EmptyScene(), "Level", "bench");
    GameObject* prefab = rt.Assets().LoadPrefab("Pickup");
    if (!prefab) {
        state.SkipWithError("the prefab did not load");
        return;
    }
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        for (std::int64_t i = 0; i < count; ++i)
            benchmark::DoNotOptimize(
                Instantiate(*prefab, Vector3(static_cast<float>(i), 0, 0), Quaternion(1, 0, 0, 0)));
        state.SetIterationTime(Seconds(start));
        rt.LoadSceneFromJson(EmptyScene(), "Level", "bench");
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(InstantiatePrefab)->Arg(100)->Arg(1000)->Arg(10000)->UseManualTime()->Unit(benchmark::kMicrosecond);
