/*
 * Keeps the HUD's cursor state, master volume and queued key presses in one process-wide State,
 * reached through S(). PressKeyNextFrame queues a press stamped with a frame and a runtime, and
 * GetKeyDown matches it against the current ones and discards stale entries. The cursor and volume
 * setters store values that their getters read back.
 */
#include "framework/hud_bridge.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"

#include <algorithm>
#include <utility>

namespace hud {

namespace {
struct State {
    bool cursorVisible = true;
    bool cursorLocked = false;
    float masterVolume = 1;
    struct Press {
        engine::KeyCode key;
        long long frame;
        const engine::Runtime* runtime;
    };
    std::vector<Press> pressed;
};
// Built on first use, so static initialisation order does not matter. Nothing here resets it when
// the runtime changes, so each press records its own.
State& S() {
    static State s;
    return s;
}
} // namespace

std::vector<engine::Component*> GraphicsUnder(engine::GameObject&) {
    return {};
}
engine::Component* GraphicOn(engine::GameObject&) {
    return nullptr;
}
bool CarriesImage(const engine::GameObject&) {
    return false;
}
float GetAlpha(const engine::Component&) {
    return 0;
}
void SetAlpha(engine::Component&, float) {}
void SetAlphaUnder(engine::GameObject& root, float alpha) {
    for (engine::Component* g : GraphicsUnder(root))
        if (g->gameObject().ActiveSelf()) SetAlpha(*g, alpha);
}

bool SetText(engine::GameObject*, const std::string&) {
    return false;
}
std::string GetText(engine::GameObject*) {
    return {};
}
engine::GameObject* FirstTextUnder(engine::GameObject&) {
    return nullptr;
}

bool SetSprite(engine::GameObject*, const std::string&) {
    return false;
}
std::string GetSprite(engine::GameObject*) {
    return {};
}
bool GetColor(engine::GameObject*, engine::Color&) {
    return false;
}
void SetColor(engine::GameObject*, const engine::Color&) {}
void SetRaycastTarget(engine::GameObject*, bool) {}

float GetSliderValue(engine::GameObject*) {
    return 0;
}
void SetSliderValue(engine::GameObject*, float) {}
engine::GameObject* FirstSliderUnder(engine::GameObject&) {
    return nullptr;
}
float GetGroupAlpha(engine::GameObject*) {
    return 0;
}
void SetGroupAlpha(engine::GameObject*, float) {}

bool GetKeyDown(engine::KeyCode key) {
    // None means no key, so it cannot read as down even if queued.
    if (key == engine::KeyCode::None) return false;
    long long frame = engine::Time::FrameCount();
    auto& p = S().pressed;
    const engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    // Entries for later frames stay. A press queued in frame 10 is stored for 11: asked in 10 it
    // is kept but gives false, in 11 every call gives true, in 12 it is erased.
    std::erase_if(p, [&](const State::Press& e) { return e.frame < frame || e.runtime != rt; });
    return std::any_of(p.begin(), p.end(),
                       [&](const State::Press& e) { return e.key == key && e.frame == frame; });
}
// Visible and locked are opposites here; one flag sets both.
void SetCursor(bool visible) {
    S().cursorVisible = visible;
    S().cursorLocked = !visible;
}
bool CursorVisible() {
    return S().cursorVisible;
}
bool CursorLocked() {
    return S().cursorLocked;
}

void PlayOneShot(engine::GameObject*, const std::string&) {}
void SetMasterVolume(float volume) {
    S().masterVolume = volume;
}
float MasterVolume() {
    return S().masterVolume;
}
void SetScreenNeverSleeps() {}
void SetColorGrading(engine::GameObject*, bool, float) {}

void PressKeyNextFrame(engine::KeyCode key) {
    S().pressed.push_back({key, engine::Time::FrameCount() + 1, engine::Runtime::CurrentOrNull()});
}

} // namespace hud
