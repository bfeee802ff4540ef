/*
 * Tracks the pointer and selection flags of a control and derives its shown state from them on
 * demand. The pointer handlers and the selection callbacks only set flags; CurrentState combines
 * them with IsInteractable at each call, so a change in a canvas group needs no notice here.
 */
#include "engine/ui/selectable.h"

#include "engine/core/reflect.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"

namespace engine {

[[maybe_unused]] static const bool states =
    RegisterEnum<SelectionState>({{"Normal", SelectionState::Normal},
                                  {"Highlighted", SelectionState::Highlighted},
                                  {"Pressed", SelectionState::Pressed},
                                  {"Selected", SelectionState::Selected},
                                  {"Disabled", SelectionState::Disabled}});

VREX_REFLECT(engine::Selectable) {
    t.Base<Behaviour>();
    t.Field("interactable", &Selectable::interactable);
    t.Field("targetGraphic", &Selectable::targetGraphic);
    t.Method("Select", &Selectable::Select);
}

Selectable::Selectable() {
    UiRegistry::Enter(*this);
}

Selectable::~Selectable() {
    UiRegistry::Exit(*this);
}

bool Selectable::IsInteractable() const {
    return interactable && GroupStateOf(gameObject()).interactable;
}

SelectionState Selectable::CurrentState() const {
    // The order is the priority. A selected control held down shows Pressed, falls back to
    // Selected when the pointer slides off, and shows Disabled whatever its flags once it is not
    // interactable.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown && pointerInside) return SelectionState::Pressed;
    if (selected) return SelectionState::Selected;
    if (pointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    // Does not touch the selected flag, which OnSelect sets. Without a current event system the
    // call does nothing.
    if (auto* es = EventSystem::Current()) es->SetSelectedGameObject(&gameObject());
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside = false;
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    pointerDown = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerEventData::InputButton::Left) return;
    pointerDown = false;
}

void Selectable::OnDisable() {
    // Clears the pointer flags so that a control enabled again does not start out highlighted or
    // pressed.
    pointerInside = pointerDown = false;
}

} // namespace engine
