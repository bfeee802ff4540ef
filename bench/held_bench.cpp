// The held items in the sample house: one whole frame with the oil lantern in hand and the HUD
// light meter following it, and one burst of the revolver into a field of 200 colliders.

#include "bench/box_field.h"
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/core/transform.h"
#include "engine/input/cursor.h"
#include "engine/input/input_system.h"
#include "engine/testing/scene_fixture.h"
#include "player/held_inventory.h"
#include "player/inventory.h"
#include "player/item_switcher.h"
#include "player/lantern_item.h"
#include "player/player_controller.h"
#include "player/weapon_controller.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {
struct House {
    testing::SceneFixture f{"data/demo"};
    ItemSwitcher* switcher = nullptr;
    Inventory* inventory = nullptr;
    House() {
        Log::SetConsoleEnabled(false);
        f.rt->LoadSceneNow("GAMEPLAY");
        f.Frames(2);
        switcher = f.rt->FindObjectOfType<ItemSwitcher>();
        inventory = f.rt->FindObjectOfType<Inventory>();
        Cursor::SetLockState(CursorLockMode::Locked);
    }
};
} // namespace

static void BM_FrameHoldingTheLantern(benchmark::State& state) {
    House h;
    HeldInventory::Add(h.inventory, 11, 1);
    h.switcher->SelectItem(1);
    h.f.Seconds(2);
    auto* lantern = h.switcher->ItemList[1]->GetComponent<LanternItem>();
    for (auto _ : state) {
        h.f.rt->Step(h.f.step);
        // Never runs dry: every frame burns oil and moves the meter.
        if (lantern->oilPercentage < 10) lantern->oilPercentage = 100;
    }
    state.counters["selected"] = lantern->isSelected;
}
BENCHMARK(BM_FrameHoldingTheLantern)->Unit(benchmark::kMicrosecond);

static void BM_RevolverBurstInto200Colliders(benchmark::State& state) {
    House h;
    auto* player = h.f.rt->FindObjectOfType<PlayerController>();
    player->transform().SetPosition({0, 1.05f, -40});
    bench::BuildBoxField(200);
    HeldInventory::Add(h.inventory, 14, 1);
    HeldInventory::Add(h.inventory, 3, 1000000);
    h.switcher->SelectItem(4);
    h.f.Seconds(1);
    auto* gun = h.switcher->ItemList[4]->GetComponent<WeaponController>();
    gun->currentMode = fireMode::Burst;
    gun->bulletsPerMag = 1000000;
    auto* input = InputSystem::Current();
    long long frames = 0;
    int shots = 0;
    for (auto _ : state) {
        gun->bulletsRemaining = 1000;
        input->PressKey(KeyCode::Mouse0);
        h.f.rt->Step(h.f.step);
        input->ReleaseKey(KeyCode::Mouse0);
        ++frames;
        while (gun->bursting) {
            h.f.rt->Step(h.f.step);
            ++frames;
        }
        shots += 1000 - gun->bulletsRemaining;
        // The gap to the next burst.
        for (int i = 0; i < 6; ++i)
            h.f.rt->Step(h.f.step);
        frames += 6;
    }
    state.counters["colliders"] = 200;
    state.counters["frames_per_burst"] =
        static_cast<double>(frames) / static_cast<double>(state.iterations());
    state.counters["shots_per_burst"] = static_cast<double>(shots) / static_cast<double>(state.iterations());
}
// A fixed count: every shot leaves a mark in the world, and the world should not grow without end.
BENCHMARK(BM_RevolverBurstInto200Colliders)->Iterations(300)->Unit(benchmark::kMicrosecond);
