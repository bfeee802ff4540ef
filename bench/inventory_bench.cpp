// The inventory of the sample house grown to 40 slots: adding and removing a thousand items
// across the grid, and one whole frame with the inventory view open and every slot filled.
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/testing/scene_fixture.h"
#include "framework/vrex_game_manager.h"
#include "player/inventory.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {
Inventory* FortySlots(testing::SceneFixture& f) {
    f.rt->LoadSceneNow("GAMEPLAY");
    f.Frames(2);
    Inventory* inv = f.rt->FindObjectOfType<Inventory>();
    if (!inv) return nullptr;
    inv->maxSlots = 40;
    inv->ExpandSlots(40 - inv->slotAmount);
    return inv;
}
} // namespace

// 1,000 units in, then out: stacks of the stackable items and singles of the others, so the
// grid fills and the searches walk it.
static void AddAndRemoveThousandItems(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    testing::SceneFixture f("data/demo");
    Inventory* inv = FortySlots(f);
    if (!inv) {
        state.SkipWithError("the sample house has no inventory");
        return;
    }
    const int items[] = {0, 1, 2, 3, 4, 5, 6, 7};
    for (auto _ : state) {
        for (int i = 0; i < 1000; ++i)
            inv->AddItem(items[i % 8], 1);
        for (int i = 0; i < 1000; ++i)
            inv->RemoveItemAmount(items[i % 8], 1);
        state.PauseTiming();
        f.Frames(1); // the removed widgets go at the end of the frame
        state.ResumeTiming();
    }
}
BENCHMARK(AddAndRemoveThousandItems)->Unit(benchmark::kMillisecond);

static void OpenInventoryFrameFortySlots(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    testing::SceneFixture f("data/demo");
    Inventory* inv = FortySlots(f);
    auto* gm = f.rt->FindObjectOfType<Vrex_GameManager>();
    if (!inv || !gm) {
        state.SkipWithError("the sample house has no inventory");
        return;
    }
    for (int i = 0; i < 40; ++i)
        inv->AddItemToSlot(i, i % 2 ? 0 : 6, 1);
    gm->ShowInventory(true);
    f.Frames(2);
    for (auto _ : state)
        f.Frames(1);
}
BENCHMARK(OpenInventoryFrameFortySlots)->Unit(benchmark::kMicrosecond);
