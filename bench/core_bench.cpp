// The core's hot paths: the update dispatch, a message by name, resuming waiting routines and
// loading a large scene.
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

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

} // namespace

VREX_REFLECT(Counter) {
    t.Base<Behaviour>();
    t.Method("Ping", &Counter::Ping);
}
VREX_REFLECT(Looper) {
    t.Base<Behaviour>();
}

static void UpdateDispatch10k(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Runtime rt{RuntimeOptions{.dataFolder = {}, .makeSystems = false}};
    rt.fixedDeltaTime = 1000; // keep fixed steps out of the figure: one Update pass per frame
    for (int i = 0; i < 10000; ++i)
        GameObject::Create("c")->AddComponent<Counter>();
    rt.Step(0.02f);
    for (auto _ : state)
        rt.Step(0.02f);
    state.SetItemsProcessed(state.iterations() * 10000);
    state.counters["ns_per_call"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * 10000,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(UpdateDispatch10k)->Unit(benchmark::kMicrosecond);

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

static void LoadScene1000Objects(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Json scene = Json::object();
    Json objects = Json::array();
    for (int i = 0; i < 1000; ++i) {
        Json o = Json::object();
        o["id"] = fmt::format("o{}", i);
        o["name"] = fmt::format("Object{}", i);
        o["position"] = Json::array({i, 0, 0});
        o["components"] = Json::array({Json::object({{"type", "Counter"}})});
        objects.push_back(std::move(o));
    }
    scene["objects"] = std::move(objects);
    Runtime rt{RuntimeOptions{.dataFolder = {}, .makeSystems = false}};
    for (auto _ : state)
        rt.LoadSceneFromJson(scene, "Big", "bench");
}
BENCHMARK(LoadScene1000Objects)->Unit(benchmark::kMillisecond);
