// A whole frame shaped like the game's: a few character movers walking among static boxes
// while many scripts run their Update, with every engine system running and one physics step
// per frame.

#include "bench/box_field.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"

#include <benchmark/benchmark.h>

#include <cmath>

using namespace engine;

namespace {

class Idler : public Behaviour {
public:
    int updates = 0;
    void Update() override { ++updates; }
};

// Walks a circle with gravity, as a player or an antagonist moves every frame.
class Walker : public Behaviour {
public:
    CharacterController* mover = nullptr;
    float heading = 0;
    void Start() override { mover = GetComponent<CharacterController>(); }
    void Update() override {
        heading = heading > 6.2832f ? 0 : heading + 0.02f;
        const float dt = Time::DeltaTime();
        mover->Move(Vector3(std::cos(heading) * 3 * dt, -10 * dt, std::sin(heading) * 3 * dt));
    }
};

} // namespace

VREX_REFLECT(Idler) {
    t.Base<Behaviour>();
}
VREX_REFLECT(Walker) {
    t.Base<Behaviour>();
}

// N scripts on objects of their own, N/5 boxes and 5 movers: 1,000 scripts is the sample
// level's size.
static void BM_GameFrame(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    const auto behaviours = state.range(0);
    const auto boxes = behaviours / 5;
    Runtime rt{RuntimeOptions{}};
    bench::BuildBoxField(static_cast<int>(boxes));
    for (int i = 0; i < 5; ++i) {
        auto* go = GameObject::Create("Walker");
        go->transform().SetPosition({i * 3.0f - 6, 1.01f, 0});
        go->AddComponent<CharacterController>();
        go->AddComponent<Walker>()->heading = static_cast<float>(i);
    }
    for (std::int64_t i = 0; i < behaviours; ++i)
        GameObject::Create("Script")->AddComponent<Idler>();
    rt.Step(0.02f);
    for (auto _ : state)
        rt.Step(0.02f);
    state.counters["movers"] = 5;
    state.counters["boxes"] = static_cast<double>(boxes);
}
BENCHMARK(BM_GameFrame)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMicrosecond);
