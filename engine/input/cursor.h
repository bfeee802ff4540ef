#pragma once
// The pointer's lock state and visibility. There is no real cursor; the state is kept for the
// game to read back, and a locked cursor keeps the pointer at the screen centre.

namespace engine {

enum class CursorLockMode { None, Locked, Confined };

class Cursor {
public:
    static CursorLockMode LockState();
    static void SetLockState(CursorLockMode mode);
    static bool Visible();
    static void SetVisible(bool visible);
};

} // namespace engine
