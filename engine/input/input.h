#pragma once
// The game's static view of the input of the current frame. Everything reads the state that
// InputSystem applied at the start of the frame; with no input system every query reads as
// idle.

#include "engine/core/math.h"
#include "engine/input/key_code.h"
#include "engine/input/touch.h"

#include <string>
#include <string_view>

namespace engine {

class Input {
public:
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    // By name text ("e", "space", "left shift"); an unknown name is logged and reads false.
    static bool GetKey(std::string_view name);
    static bool GetKeyDown(std::string_view name);
    static bool GetKeyUp(std::string_view name);
    static bool AnyKey();
    static bool AnyKeyDown();

    // 0 primary, 1 secondary, 2 middle.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    // Screen pixels, origin bottom left.
    static Vector3 MousePosition();
    static Vector2 MouseScrollDelta();
    static bool MousePresent();

    static float GetAxis(const std::string& name);
    static float GetAxisRaw(const std::string& name);
    static bool GetButton(const std::string& name);
    static bool GetButtonDown(const std::string& name);
    static bool GetButtonUp(const std::string& name);
    static void ResetInputAxes();

    static int TouchCount();
    // A default touch for an index out of range.
    static Touch GetTouch(int index);
    static bool TouchSupported() { return true; }
};

} // namespace engine
