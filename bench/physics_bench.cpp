// Ray casts through our query layer against Bullet's own ray test over the same world, also
// right after a transform elsewhere changed; a character move among many colliders; and a
// physics step of many bodies.

#include "bench/box_field.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

using namespace engine;

namespace {

// Rays near the middle of a field of boxes, level with them and as long as a look across a
// room or two: what a ray meets stays the same at every size of the field.
struct Scene {
    static constexpr float rayLength = 30;
    Runtime rt{RuntimeOptions{}};
    std::vector<Ray> rays;
    // Far above every ray: moving them changes nothing a ray can meet.
    Transform* farCollider = nullptr;
    Transform* bareObject = nullptr;
    explicit Scene(int colliders) {
        Log::SetConsoleEnabled(false);
        bench::BuildBoxField(colliders);
        std::mt19937 rng(5);
        std::uniform_real_distribution<float> pos(-15, 15), height(0.3f, 1.7f), angle(0, 6.2832f);
        for (int i = 0; i < 256; ++i) {
            const float a = angle(rng);
            rays.push_back({Vector3(pos(rng), height(rng), pos(rng)), Vector3(std::cos(a), 0, std::sin(a))});
        }
        auto* far = GameObject::Create("Lamp");
        far->transform().SetPosition({0, 500, 0});
        far->AddComponent<BoxCollider>();
        farCollider = &far->transform();
        bareObject = &GameObject::Create("Marker")->transform();
        Physics::SyncTransforms();
    }
};

void BM_Raycast_Ours(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Ray& r = scene.rays[i++ & 255];
        RaycastHit hit;
        hits += Physics::Raycast(r, hit, Scene::rayLength);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast_Ours)->Arg(100)->Arg(1000)->Arg(10000);

// The same rays, each after one transform that no ray can meet has moved: a collider's, or
// that of an object with no collider at all.
void RaycastAfterMove(benchmark::State& state, bool collider) {
    Scene scene(static_cast<int>(state.range(0)));
    Transform& moved = collider ? *scene.farCollider : *scene.bareObject;
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        const float y = (i & 1) ? 500.0f : 501.0f;
        moved.SetPosition({0, y, 0});
        const Ray& r = scene.rays[i++ & 255];
        RaycastHit hit;
        hits += Physics::Raycast(r, hit, Scene::rayLength);
        benchmark::DoNotOptimize(hit);
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
void BM_Raycast_AfterColliderMoved(benchmark::State& state) {
    RaycastAfterMove(state, true);
}
void BM_Raycast_AfterBareObjectMoved(benchmark::State& state) {
    RaycastAfterMove(state, false);
}
BENCHMARK(BM_Raycast_AfterColliderMoved)->Arg(100)->Arg(1000)->Arg(10000);
BENCHMARK(BM_Raycast_AfterBareObjectMoved)->Arg(100)->Arg(1000)->Arg(10000);

void BM_Raycast_Bullet(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)));
    btCollisionWorld& world = PhysicsWorld::Current()->World();
    std::size_t i = 0, hits = 0;
    for (auto _ : state) {
        const Ray& r = scene.rays[i++ & 255];
        btVector3 from = ToBt(r.origin), to = ToBt(r.origin + r.direction * Scene::rayLength);
        btCollisionWorld::ClosestRayResultCallback cb(from, to);
        world.rayTest(from, to, cb);
        hits += cb.hasHit();
        benchmark::DoNotOptimize(cb.m_hitPointWorld);
    }
    state.counters["hitRate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Raycast_Bullet)->Arg(100)->Arg(1000)->Arg(10000);

// One character move with gravity among N boxes, walking a circle near the middle of the field.
// Each move changes the mover's own transform before the next one, as every frame does.
void BM_CharacterMove(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Runtime rt{RuntimeOptions{}};
    bench::BuildBoxField(static_cast<int>(state.range(0)));
    auto* go = GameObject::Create("Player");
    go->transform().SetPosition({0, 1.01f, 0});
    auto* mover = go->AddComponent<CharacterController>();
    rt.Step(0.02f);
    float heading = 0;
    int grounded = 0;
    for (auto _ : state) {
        heading = heading > 6.2832f ? 0 : heading + 0.02f;
        mover->Move(Vector3(std::cos(heading) * 0.06f, -0.2f, std::sin(heading) * 0.06f));
        grounded += mover->isGrounded();
    }
    state.counters["groundedRate"] = static_cast<double>(grounded) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CharacterMove)->Arg(100)->Arg(200)->Arg(1000)->Arg(10000);

void BM_PhysicsStep(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Runtime rt{RuntimeOptions{}};
    auto* floor = GameObject::Create("Floor");
    floor->transform().SetPosition({0, -0.5f, 0});
    floor->AddComponent<BoxCollider>()->SetSize({100, 1, 100});
    const int bodies = static_cast<int>(state.range(0));
    for (int i = 0; i < bodies; ++i) {
        auto* go = GameObject::Create("Crate");
        go->transform().SetPosition({(i % 15) * 1.5f - 10, 1 + (i / 15) * 1.2f, (i % 7) * 0.3f});
        go->AddComponent<BoxCollider>();
        go->AddComponent<Rigidbody>();
    }
    PhysicsWorld* world = PhysicsWorld::Current();
    for (auto _ : state)
        world->FixedStep(0.02f);
    state.counters["bodies"] = bodies;
}
BENCHMARK(BM_PhysicsStep)->Arg(200)->Unit(benchmark::kMicrosecond);

} // namespace
