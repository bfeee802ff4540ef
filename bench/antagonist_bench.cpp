// Frames of the sample house with a crowd of antagonists in its wing, half of them walking
// their route and half chasing the player, against the same frame with none: the difference
// over the count is what one antagonist costs a frame (its brain, body, agent and animator,
// its share of the crowd's avoidance and of the physics).
#include "antagonists/zombie_behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/testing/scene_fixture.h"
#include "player/player_controller.h"

#include <benchmark/benchmark.h>

#include <vector>

using namespace engine;

static void HouseFrameWithAntagonists(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    testing::SceneFixture f("data/demo");
    f.rt->LoadSceneNow("GAMEPLAY");
    f.Frames(2);
    auto* pc = f.rt->FindObjectOfType<PlayerController>();
    std::vector<ZombieBehaviour*> house = f.rt->FindObjectsOfType<ZombieBehaviour>();
    ZombieBehaviour* brumlok = nullptr;
    for (ZombieBehaviour* npc : house)
        if (npc->npcTYpe == ZombieBehaviour::NpcType::Brumlok) brumlok = npc;
    if (!pc || !brumlok) {
        state.SkipWithError("the sample house has no player or no Brumlok");
        return;
    }
    for (ZombieBehaviour* npc : house)
        npc->gameObject().SetActive(false);
    GameObject& model = brumlok->gameObject();
    const int count = static_cast<int>(state.range(0));
    for (int i = 0; i < count; ++i) {
        // Rows across the wing's front room and corridor, clear of its walls.
        Vector3 at(13.5f + 2.2f * static_cast<float>(i % 12), 0,
                   i < 24 ? 6.0f - 1.6f * (i / 12) : -4.5f - 1.6f * ((i - 24) / 12));
        GameObject* copy = f.rt->Instantiate(model, at, Quaternion(1, 0, 0, 0));
        auto* npc = copy->GetComponent<ZombieBehaviour>();
        npc->findPlayer = i % 2 == 1; // the others pass him by on their route
        npc->AttackDamage = {0, 0};
        copy->SetActive(true);
    }
    // The player stands in the corridor, in view of the chasers.
    pc->transform().SetPosition({24, 1.05f, -8});
    f.Frames(50); // routes taken, chases under way
    for (auto _ : state)
        f.rt->Step(0.02f);
    state.counters["antagonists"] = count;
}
BENCHMARK(HouseFrameWithAntagonists)->Arg(0)->Arg(5)->Arg(50)->Unit(benchmark::kMicrosecond);
