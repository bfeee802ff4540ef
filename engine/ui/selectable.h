#pragma once
// The base of the controls: whether it takes input, and the state it shows (normal, over,
// pressed, selected, disabled). The state has no pixels; the text view shows it.

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/ui_registry.h"

namespace engine {

class Graphic;

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Behaviour,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    Selectable();
    ~Selectable() override;

    bool interactable = true;
    Handle<Graphic> targetGraphic;

    bool Interactable() const { return interactable; }
    void SetInteractable(bool on) { interactable = on; }
    // Its own flag and every canvas group above it.
    bool IsInteractable() const;
    SelectionState CurrentState() const;
    void Select();

    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnSelect() override { selected = true; }
    void OnDeselect() override { selected = false; }
    void OnDisable() override;

protected:
    bool pointerInside = false;
    bool pointerDown = false;
    bool selected = false;

private:
    friend class UiRegistry;
    UiSlot uiSlot;
};

} // namespace engine
