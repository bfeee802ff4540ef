/*
 * Holds two developer flags that keys or reflected methods flip, and writes their state to an
 * on-screen text. Other code reads them through the static queries, which look at the one overlay
 * registered in Awake and kept across scene loads by Start.
 */
#include "puzzles/framework/canvas_d_jx.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/text.h"

VREX_REFLECT(CanvasD_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("obj", &CanvasD_Jx::obj);
    t.Field("puzzle", &CanvasD_Jx::puzzle);
    t.Field("txtFeedback", &CanvasD_Jx::txtFeedback);
    t.Field("_P", &CanvasD_Jx::_P);
    t.Field("_D", &CanvasD_Jx::_D);
    t.Method("debugObjects", &CanvasD_Jx::debugObjects);
    t.Method("debugPuzzle", &CanvasD_Jx::debugPuzzle);
}

bool CanvasD_Jx::DeveloperAidsOn() {
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    if (!rt) return false;
    const engine::Json& on = rt->Settings().Section("developerAids");
    // A value of another type, such as the number 1, counts as off.
    return on.is_boolean() && on.get<bool>();
}

bool CanvasD_Jx::Unlocked() {
    CanvasD_Jx* d = instance.Get();
    return d && d->_D;
}

bool CanvasD_Jx::AutoSolved() {
    CanvasD_Jx* d = instance.Get();
    return d && d->_P;
}

void CanvasD_Jx::Awake() {
    // The first overlay stays registered; a later one destroys its own object, so the flags
    // already set survive.
    if (instance && instance.Get() != this) {
        engine::Destroy(&gameObject());
        return;
    }
    instance = this;
}

void CanvasD_Jx::Start() {
    if (instance.Get() == this) engine::DontDestroyOnLoad(&gameObject());
}

void CanvasD_Jx::Update() {
    if (!DeveloperAidsOn()) return;
    if (engine::Input::GetKeyDown(obj)) _D = !_D;
    if (engine::Input::GetKeyDown(puzzle)) _P = !_P;
    ShowFeedback();
}

void CanvasD_Jx::debugObjects() {
    _D = !_D;
    ShowFeedback();
}

void CanvasD_Jx::debugPuzzle() {
    _P = !_P;
    ShowFeedback();
}

void CanvasD_Jx::ShowFeedback() {
    engine::Text* text = txtFeedback.Get();
    if (!text) return;
    // Rebuilt in full each time: with both flags off the text becomes empty, with both on the two
    // parts stand side by side.
    std::string s = _P ? "Puzzle Automatically Solved || " : "";
    if (_D) s += "Everything is unlocked";
    text->SetText(s);
}
