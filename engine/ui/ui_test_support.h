/*
 * Gives each test its own running engine with a known screen size, and sets the console and a
 * 1920x1080 resolution again afterwards. Tests build a canvas, place widgets on it by screen
 * position, then step frames or click and look at the outcome.
 */
#pragma once
// Shared by the UI tests: a runtime with a 800x600 screen and helpers that build widgets.

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "engine/input/input_system.h"
#include "engine/render/screen.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <string>

namespace engine::testing {

struct UiFixture {
    UiFixture() {
        Log::SetConsoleEnabled(false);
        Screen::SetResolution(800, 600);
    }
    ~UiFixture() {
        Log::SetConsoleEnabled(true);
        Screen::SetResolution(1920, 1080);
    }
    // Members are built in this order before the constructor body and destroyed after the
    // destructor body, so the log capture spans the runtime's whole life and both resolution calls
    // happen while it exists.
    LogCapture log;
    Runtime rt{RuntimeOptions{}};
    InputSystem& input = *rt.GetSystem<InputSystem>();

    GameObject* MakeCanvas(const std::string& name, int order = 0) {
        GameObject* go = GameObject::Create(name);
        go->AddComponent<Canvas>()->sortingOrder = order;
        return go;
    }
    // A rect centred at `centre` (screen pixels, for a canvas of scale 1) under `parent`.
    template <typename W> W* Make(const std::string& name, GameObject* parent, Vector2 centre, Vector2 size) {
        GameObject* go = GameObject::Create(name);
        go->transform().SetParent(&parent->transform(), false);
        RectTransform& r = RectOf(*go);
        r.sizeDelta = size;
        r.anchorMin = r.anchorMax = Vector2(0.5f);
        W* w = go->AddComponent<W>();
        // Anchors at the middle make this offset count from the parent's centre: with a parent at
        // (400, 300), a centre of (400, 200) becomes (0, -100).
        r.SetAnchoredPosition(centre - ParentCentre(parent));
        return w;
    }
    static Vector2 ParentCentre(GameObject* parent) {
        RectTransform& p = RectOf(*parent);
        p.Apply();
        return Vector2(p.transform().Position());
    }
    void Frame() { rt.Step(0.02f); }
    void Click(Vector2 at) {
        input.MovePointer(at);
        input.PressKey(KeyCode::Mouse0);
        input.ReleaseKey(KeyCode::Mouse0);
        Frame();
        Frame();
    }
};

} // namespace engine::testing
