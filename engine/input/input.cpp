/*
 * Answers input queries by asking the current InputSystem, which is looked up again on each call.
 * With no system, queries return false, zero or an empty value, so callers need no check of their
 * own. Key names and mouse buttons are first turned into a KeyCode and then take the same path as
 * a plain key query.
 */
#include "engine/input/input.h"

#include "engine/core/log.h"
#include "engine/input/input_axis.h"
#include "engine/input/input_system.h"

namespace engine {
namespace {
// Logs on each failed call, so polling a wrong name every frame repeats the error. The callers
// turn the empty result into false.
std::optional<KeyCode> Named(std::string_view name) {
    auto code = KeyCodeFromLooseName(name);
    if (!code) Log::ErrorF("Input: \"{}\" is not a key name", name);
    return code;
}

KeyCode MouseKey(int button) {
    // Without this check, button 7 or -1 would turn into the code of some key outside the accepted
    // range.
    if (button < 0 || button > 6) return KeyCode::None;
    // Relies on the mouse keys having consecutive values: button 2 becomes Mouse0 + 2.
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Mouse0) + button);
}
} // namespace

bool Input::GetKey(KeyCode key) {
    auto* s = InputSystem::Current();
    return s && s->GetKey(key);
}
bool Input::GetKeyDown(KeyCode key) {
    auto* s = InputSystem::Current();
    return s && s->GetKeyDown(key);
}
bool Input::GetKeyUp(KeyCode key) {
    auto* s = InputSystem::Current();
    return s && s->GetKeyUp(key);
}
bool Input::GetKey(std::string_view name) {
    auto code = Named(name);
    return code && GetKey(*code);
}
bool Input::GetKeyDown(std::string_view name) {
    auto code = Named(name);
    return code && GetKeyDown(*code);
}
bool Input::GetKeyUp(std::string_view name) {
    auto code = Named(name);
    return code && GetKeyUp(*code);
}
bool Input::AnyKey() {
    auto* s = InputSystem::Current();
    return s && s->AnyKey();
}
bool Input::AnyKeyDown() {
    auto* s = InputSystem::Current();
    return s && s->AnyKeyDown();
}

bool Input::GetMouseButton(int button) {
    // A button out of range is asked for as KeyCode::None and, unlike a wrong key name, isn't
    // logged here.
    return GetKey(MouseKey(button));
}
bool Input::GetMouseButtonDown(int button) {
    return GetKeyDown(MouseKey(button));
}
bool Input::GetMouseButtonUp(int button) {
    return GetKeyUp(MouseKey(button));
}
Vector3 Input::MousePosition() {
    auto* s = InputSystem::Current();
    // The pointer supplies x and y; z is 0.
    return s ? Vector3(s->PointerPosition(), 0) : Vector3(0);
}
Vector2 Input::MouseScrollDelta() {
    auto* s = InputSystem::Current();
    return s ? s->ScrollDelta() : Vector2(0);
}
bool Input::MousePresent() {
    auto* s = InputSystem::Current();
    return s && s->MousePresent();
}

float Input::GetAxis(const std::string& name) {
    auto* s = InputSystem::Current();
    return s ? s->GetAxis(name) : 0.0f;
}
float Input::GetAxisRaw(const std::string& name) {
    auto* s = InputSystem::Current();
    return s ? s->GetAxisRaw(name) : 0.0f;
}
bool Input::GetButton(const std::string& name) {
    auto* s = InputSystem::Current();
    return s && s->GetButton(name);
}
bool Input::GetButtonDown(const std::string& name) {
    auto* s = InputSystem::Current();
    return s && s->GetButtonDown(name);
}
bool Input::GetButtonUp(const std::string& name) {
    auto* s = InputSystem::Current();
    return s && s->GetButtonUp(name);
}
void Input::ResetInputAxes() {
    if (auto* s = InputSystem::Current()) s->ResetInputAxes();
}

int Input::TouchCount() {
    auto* s = InputSystem::Current();
    return s ? static_cast<int>(s->Touches().size()) : 0;
}
Touch Input::GetTouch(int index) {
    auto* s = InputSystem::Current();
    // The system is tested first because the bound comes from its touch list. With two touches, 0
    // and 1 are valid and 2 gives a default Touch.
    if (!s || index < 0 || index >= static_cast<int>(s->Touches().size())) return {};
    return s->Touches()[static_cast<std::size_t>(index)];
}

} // namespace engine
