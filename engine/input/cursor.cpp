/*
 * Keeps cursor state in the current InputSystem; with none, setters do nothing and getters report
 * an unlocked, visible cursor.
 */
#include "engine/input/cursor.h"

#include "engine/render/screen.h"
#include "engine/input/input_system.h"

namespace engine {

CursorLockMode Cursor::LockState() {
    auto* s = InputSystem::Current();
    return s ? s->lockState : CursorLockMode::None;
}

void Cursor::SetLockState(CursorLockMode mode) {
    auto* s = InputSystem::Current();
    if (!s) return;
    s->lockState = mode;
    // Centres the pointer at the moment of locking: (960, 540) on a 1920 by 1080 screen.
    if (mode == CursorLockMode::Locked) s->WarpPointer({Screen::Width() * 0.5f, Screen::Height() * 0.5f});
}

bool Cursor::Visible() {
    auto* s = InputSystem::Current();
    return !s || s->cursorVisible;
}

void Cursor::SetVisible(bool visible) {
    if (auto* s = InputSystem::Current()) s->cursorVisible = visible;
}

} // namespace engine
