/*
 * Builds the table of named input axes, from a JSON settings section or from a built-in list, and
 * resolves loosely written key names to key codes. ParseInputAxes hands each entry to ReadEntry,
 * which fills one InputAxis through small typed readers and stops at the first bad field with a
 * text for the log. A bad entry costs only itself. Nothing here changes state between calls;
 * InputSystem takes the finished table over through SetAxes.
 */
#include "engine/input/input_axis.h"

#include "engine/core/log.h"

#include <cctype>

namespace engine {
namespace {
// InputSystem::UpdateAxes multiplies gravity and sensitivity by the frame time, so they are speeds
// in units per second: at 3, a held key takes the axis from 0 to 1 in a third of a second.
InputAxis KeyAxis(std::string name, KeyCode neg, KeyCode pos, KeyCode altNeg, KeyCode altPos,
                  float gravity = 3, float sensitivity = 3, bool snap = true) {
    InputAxis a;
    a.name = std::move(name);
    a.negativeButton = neg;
    a.positiveButton = pos;
    a.altNegativeButton = altNeg;
    a.altPositiveButton = altPos;
    a.gravity = gravity;
    a.sensitivity = sensitivity;
    a.dead = 0.001f;
    a.snap = snap;
    return a;
}

// At a speed of 1000 the smoothed value reaches 1, or falls back to 0, within one frame of a
// millisecond or longer.
InputAxis Button(std::string name, KeyCode pos, KeyCode altPos) {
    return KeyAxis(std::move(name), KeyCode::None, pos, KeyCode::None, altPos, 1000, 1000, false);
}

// Sensitivity is a plain factor for mouse axes, not a speed: 20 pixels of movement in a frame read
// as 2.
InputAxis Mouse(std::string name, MouseAxis axis) {
    InputAxis a;
    a.name = std::move(name);
    a.type = AxisType::MouseMovement;
    a.axis = axis;
    a.sensitivity = 0.1f;
    return a;
}

// "Left Shift" and "left_shift" both become "leftshift". The cast to unsigned char matters because
// std::tolower is undefined for negative char values.
std::string Fold(std::string_view s) {
    std::string out;
    for (char c : s)
        if (c != ' ' && c != '_') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// A missing, null or empty field counts as "no key" and leaves out untouched; only a value of the
// wrong type or an unknown name fails.
bool ReadKey(const Json& entry, const char* field, KeyCode& out, std::string& error) {
    auto it = entry.find(field);
    if (it == entry.end() || it->is_null()) return true;
    if (!it->is_string()) {
        error = fmt::format("{} is not a text", field);
        return false;
    }
    const std::string& name = it->get_ref<const std::string&>();
    if (name.empty()) return true;
    auto code = KeyCodeFromLooseName(name);
    if (!code) {
        error = fmt::format("{} names an unknown key \"{}\"", field, name);
        return false;
    }
    out = *code;
    return true;
}

// A missing field keeps the value already in out, but an explicit null is an error here, unlike in
// ReadKey.
bool ReadFloat(const Json& entry, const char* field, float& out, std::string& error) {
    auto it = entry.find(field);
    if (it == entry.end()) return true;
    if (!it->is_number()) {
        error = fmt::format("{} is not a number", field);
        return false;
    }
    out = it->get<float>();
    return true;
}

bool ReadBool(const Json& entry, const char* field, bool& out, std::string& error) {
    auto it = entry.find(field);
    if (it == entry.end()) return true;
    if (!it->is_boolean()) {
        error = fmt::format("{} is not true or false", field);
        return false;
    }
    out = it->get<bool>();
    return true;
}

// Fields left out keep the initial values of InputAxis (gravity 0, sensitivity 1), not the ones
// KeyAxis sets. On failure the axis may be half filled, so the caller must drop it.
bool ReadEntry(const Json& e, InputAxis& a, std::string& error) {
    if (!e.is_object()) return (error = "not an object", false);
    auto name = e.find("name");
    if (name == e.end() || !name->is_string() || name->get_ref<const std::string&>().empty())
        return (error = "no name", false);
    a.name = name->get<std::string>();
    if (auto t = e.find("type"); t != e.end()) {
        std::string type = t->is_string() ? t->get<std::string>() : "";
        if (type == "KeyOrMouseButton")
            a.type = AxisType::KeyOrMouseButton;
        else if (type == "MouseMovement")
            a.type = AxisType::MouseMovement;
        else if (type == "JoystickAxis")
            a.type = AxisType::JoystickAxis;
        else
            return (error = "unknown type " + t->dump(), false);
    }
    if (auto ax = e.find("axis"); ax != e.end()) {
        std::string axis = ax->is_string() ? ax->get<std::string>() : "";
        if (axis == "X")
            a.axis = MouseAxis::X;
        else if (axis == "Y")
            a.axis = MouseAxis::Y;
        else if (axis == "ScrollWheel")
            a.axis = MouseAxis::ScrollWheel;
        else
            return (error = "unknown axis " + ax->dump(), false);
    }
    // The chain stops at the first failure, so error describes that field and no later one
    // overwrites it.
    return ReadKey(e, "negativeButton", a.negativeButton, error) &&
           ReadKey(e, "positiveButton", a.positiveButton, error) &&
           ReadKey(e, "altNegativeButton", a.altNegativeButton, error) &&
           ReadKey(e, "altPositiveButton", a.altPositiveButton, error) &&
           ReadFloat(e, "gravity", a.gravity, error) && ReadFloat(e, "dead", a.dead, error) &&
           ReadFloat(e, "sensitivity", a.sensitivity, error) && ReadBool(e, "snap", a.snap, error) &&
           ReadBool(e, "invert", a.invert, error);
}
} // namespace

std::vector<InputAxis> DefaultInputAxes() {
    using K = KeyCode;
    return {
        KeyAxis("Horizontal", K::A, K::D, K::LeftArrow, K::RightArrow),
        KeyAxis("Vertical", K::S, K::W, K::DownArrow, K::UpArrow),
        Button("Fire1", K::LeftControl, K::Mouse0),
        Button("Fire2", K::LeftAlt, K::Mouse1),
        Button("Fire3", K::LeftShift, K::Mouse2),
        Button("Jump", K::Space, K::None),
        Mouse("Mouse X", MouseAxis::X),
        Mouse("Mouse Y", MouseAxis::Y),
        Mouse("Mouse ScrollWheel", MouseAxis::ScrollWheel),
        Button("Submit", K::Return, K::JoystickButton0),
        Button("Cancel", K::Escape, K::JoystickButton1),
    };
}

// A missing section gives the defaults silently, one of the wrong type logs first. A list whose
// entries are all bad gives an empty table, not the defaults.
std::vector<InputAxis> ParseInputAxes(const Json& section) {
    if (!section.is_array() || section.empty()) {
        if (!section.is_null() && !section.is_array())
            Log::Error("Project settings: \"inputAxes\" is not a list; the default axes are used");
        return DefaultInputAxes();
    }
    std::vector<InputAxis> axes;
    for (std::size_t i = 0; i < section.size(); ++i) {
        InputAxis a;
        std::string error;
        if (ReadEntry(section[i], a, error))
            axes.push_back(std::move(a));
        else
            Log::ErrorF("Project settings: input axis {} skipped: {}", i, error);
    }
    return axes;
}

// Tries the strictest reading first: exact name, alias, folded name, then a single digit. The last
// step turns "7" into Alpha0 + 7, so the digit codes must be consecutive.
std::optional<KeyCode> KeyCodeFromLooseName(std::string_view name) {
    if (auto exact = KeyCodeFromName(name)) return exact;
    std::string folded = Fold(name);
    // Aliases must be written in folded form, since they are compared with the folded name: "Left
    // Ctrl" matches as "leftctrl".
    static const std::pair<std::string_view, KeyCode> aliases[] = {
        {"left", KeyCode::LeftArrow},       {"right", KeyCode::RightArrow},       {"up", KeyCode::UpArrow},
        {"down", KeyCode::DownArrow},       {"enter", KeyCode::Return},           {"esc", KeyCode::Escape},
        {"leftctrl", KeyCode::LeftControl}, {"rightctrl", KeyCode::RightControl},
    };
    for (auto& [alias, code] : aliases)
        if (folded == alias) return code;
    for (auto& [n, c] : AllKeyCodes())
        if (Fold(n) == folded) return c;
    // "1" as the number key, as typed names have it.
    if (folded.size() == 1 && std::isdigit(static_cast<unsigned char>(folded[0])))
        return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (folded[0] - '0'));
    return std::nullopt;
}

} // namespace engine
