#pragma once
// Named axes and buttons from the project settings' "inputAxes" section:
//
//   "inputAxes": [
//     {"name": "Horizontal", "negativeButton": "A", "positiveButton": "D",
//      "altNegativeButton": "LeftArrow", "altPositiveButton": "RightArrow",
//      "gravity": 3, "sensitivity": 3, "dead": 0.001, "snap": true, "invert": false,
//      "type": "KeyOrMouseButton"},
//     {"name": "Mouse X", "type": "MouseMovement", "axis": "X", "sensitivity": 0.1}
//   ]
//
// Types: "KeyOrMouseButton", "MouseMovement" (axis "X", "Y" or "ScrollWheel"), "JoystickAxis"
// (no device here: only the on-screen controls feed it). Button names are key-code names; case
// and spaces are ignored, so "left shift" and "mouse 0" work too. Several entries may share a
// name; the one with the largest value wins. Without the section the usual defaults apply.

#include "engine/core/reflection.h"
#include "engine/input/key_code.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AxisType { KeyOrMouseButton, MouseMovement, JoystickAxis };
enum class MouseAxis { X, Y, ScrollWheel };

struct InputAxis {
    std::string name;
    KeyCode negativeButton = KeyCode::None;
    KeyCode positiveButton = KeyCode::None;
    KeyCode altNegativeButton = KeyCode::None;
    KeyCode altPositiveButton = KeyCode::None;
    float gravity = 0;
    float dead = 0;
    float sensitivity = 1;
    bool snap = false;
    bool invert = false;
    AxisType type = AxisType::KeyOrMouseButton;
    MouseAxis axis = MouseAxis::X;
};

std::vector<InputAxis> DefaultInputAxes();
// Bad entries are logged and skipped; a missing or empty section gives the defaults.
std::vector<InputAxis> ParseInputAxes(const Json& section);
// Key-code names as settings and scripts write them: exact, or ignoring case and spaces.
std::optional<KeyCode> KeyCodeFromLooseName(std::string_view name);

} // namespace engine
