// The event system's hit test: a pointer ray through 500 widgets, as a full inventory screen
// with its panels has.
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
void BuildGrid(int count) {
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

// A whole frame of pointer processing over the same screen: layout, hover, press.
void BM_FrameWithPointer500Widgets(benchmark::State& state) {
    Log::SetConsoleEnabled(false);
    Screen::SetResolution(1920, 1080);
    Runtime rt{RuntimeOptions{}};
    BuildGrid(500);
    InputSystem* in = rt.GetSystem<InputSystem>();
    float x = 820;
    for (auto _ : state) {
        in->MovePointer({x, 540});
        rt.Step(0.02f);
        x = x > 1100 ? 820 : x + 7;
    }
}
BENCHMARK(BM_FrameWithPointer500Widgets);
} // namespace
