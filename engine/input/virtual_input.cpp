/*
 * Passes each call to the InputSystem that is current at that moment and keeps no state here; with
 * none current, the setters do nothing and the queries answer false.
 */
#include "engine/input/virtual_input.h"

#include "engine/input/input_system.h"

namespace engine {

void VirtualInput::SetButton(const std::string& name, bool down) {
    if (auto* s = InputSystem::Current()) s->SetVirtualButton(name, down);
}
void VirtualInput::SetAxis(const std::string& name, float value) {
    if (auto* s = InputSystem::Current()) s->SetVirtualAxis(name, value);
}
void VirtualInput::MapButtonToKey(const std::string& name, KeyCode key) {
    if (auto* s = InputSystem::Current()) s->MapVirtualButton(name, key);
}
bool VirtualInput::HasButton(const std::string& name) {
    auto* s = InputSystem::Current();
    // False therefore means either no input system or no button of that name.
    return s && s->HasVirtualButton(name);
}
bool VirtualInput::HasAxis(const std::string& name) {
    auto* s = InputSystem::Current();
    return s && s->HasVirtualAxis(name);
}
void VirtualInput::Clear() {
    if (auto* s = InputSystem::Current()) s->ClearVirtualInput();
}

} // namespace engine
