// A path query across the sample level: a floor with rows of walls to weave through.

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/navigation_static.h"
#include "engine/physics/box_collider.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {

void BM_CalculatePath(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Runtime rt{RuntimeOptions{}};
    auto* level = GameObject::Create("Level");
    level->AddComponent<NavigationStatic>();
    auto box = [&](const Vector3& p, const Vector3& s) {
        auto* go = GameObject::Create("Part");
        go->transform().SetParent(&level->transform());
        go->transform().SetPosition(p);
        go->AddComponent<BoxCollider>()->SetSize(s);
    };
    // The top face lies at y = 0 (centre -0.5, height 1), the height of both path ends.
    box({0, -0.5f, 0}, {60, 1, 60});
    // Even rows span x from -29 to 21 and odd rows from -21 to 29, so on a floor reaching 30 the
    // 9-unit gap changes sides each row.
    for (int row = 0; row < 8; ++row) // walls open at alternating ends
        box({row % 2 ? 4.0f : -4.0f, 1, -24.0f + row * 6}, {50, 2, 0.5f});
    NavigationSystem* nav = rt.GetSystem<NavigationSystem>();
    // Built once, ahead of the timed loop, so the figure covers queries alone.
    if (!nav->Build()) {
        state.SkipWithError("the nav mesh did not build");
        return;
    }
    NavMeshPath path;
    for (auto _ : state) {
        // The ends lie outside the rows, which run from z = -24 to 18, so a complete path must get
        // past all eight.
        NavMesh::CalculatePath({-25, 0, -28}, {25, 0, 28}, NavMesh::AllAreas, path);
        benchmark::DoNotOptimize(path.corners.data());
    }
    state.counters["corners"] = static_cast<double>(path.corners.size());
    // Reads 1 if the last query reached its goal, otherwise 0.
    state.counters["complete"] = path.status == NavMeshPathStatus::PathComplete;
}
BENCHMARK(BM_CalculatePath)->Unit(benchmark::kMicrosecond);

} // namespace
