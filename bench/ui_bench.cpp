// The event system's hit test: a pointer ray through 500 widgets, as a full inventory screen
// with its panels has; and whole frames of such screens with the pointer moving over them,
// with and without the player moving.
#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

#include <benchmark/benchmark.h>

using namespace engine;

namespace {
// Canvas, panels, slots and the items on them: count / 50 panels of 51 rects each.
int BuildGrid(int count) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // Panels of 25 slots each, every slot with an item image on it.
    for (int panel = 0; panel < count / 50; ++panel) {
        GameObject* p = GameObject::Create("Panel");
        p->transform().SetParent(&canvas->transform(), false);
        RectOf(*p).sizeDelta = {1800, 1000};
        p->AddComponent<CanvasGroup>();
        for (int i = 0; i < 25; ++i) {
            GameObject* slot = GameObject::Create("Slot");
            slot->transform().SetParent(&p->transform(), false);
            RectTransform& r = RectOf(*slot);
            r.sizeDelta = {60, 60};
            r.anchoredPosition = {(i % 5) * 70.0f - 140 + panel * 3.0f, (i / 5) * 70.0f - 140};
            slot->AddComponent<Image>();
            GameObject* item = GameObject::Create("Item");
            item->transform().SetParent(&slot->transform(), false);
            RectOf(*item).sizeDelta = {50, 50};
            item->AddComponent<Image>();
        }
    }
    return 1 + count / 50 * 51;
}

void BM_RaycastAll500Widgets(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Screen::SetResolution(1920, 1080);
    Runtime rt{RuntimeOptions{}};
    BuildGrid(500);
    rt.Step(0.02f);
    EventSystem* es = rt.GetSystem<EventSystem>();
    Vector2 at(960, 540);
    for (auto _ : state) {
        auto hits = es->RaycastAll(at);
        benchmark::DoNotOptimize(hits);
        at.x = at.x > 1100 ? 820 : at.x + 7;
    }
    state.SetItemsProcessed(state.iterations() * 500);
}
BENCHMARK(BM_RaycastAll500Widgets);

// A whole frame of pointer processing over such a screen: layout, hover, press. The size is
// the number of rects, rounded to whole panels: 1,000 gives the 1,021 rects of 20 panels.
void BM_FrameWithMovingPointer(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Screen::SetResolution(1920, 1080);
    Runtime rt{RuntimeOptions{}};
    const int rects = BuildGrid((static_cast<int>(state.range(0)) + 25) / 51 * 50);
    InputSystem* in = rt.GetSystem<InputSystem>();
    float x = 820;
    for (auto _ : state) {
        in->MovePointer({x, 540});
        rt.Step(0.02f);
        x = x > 1100 ? 820 : x + 7;
    }
    state.counters["rects"] = rects;
}
BENCHMARK(BM_FrameWithMovingPointer)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

// The same while the player walks: a transform outside the UI moves on every frame, which
// must cost the layout nothing.
void BM_FrameWithMovingPointerAndPlayer(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Screen::SetResolution(1920, 1080);
    Runtime rt{RuntimeOptions{}};
    const int rects = BuildGrid((static_cast<int>(state.range(0)) + 25) / 51 * 50);
    Transform& player = GameObject::Create("Player")->transform();
    InputSystem* in = rt.GetSystem<InputSystem>();
    float x = 820;
    for (auto _ : state) {
        in->MovePointer({x, 540});
        player.SetPosition({x / 100, 0, 0});
        rt.Step(0.02f);
        x = x > 1100 ? 820 : x + 7;
    }
    state.counters["rects"] = rects;
}
BENCHMARK(BM_FrameWithMovingPointerAndPlayer)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);
} // namespace
