#pragma once
// An on/off switch. Its graphic (the check mark) is shown while it is on.

#include "engine/core/event_list.h"
#include "engine/ui/selectable.h"

namespace engine {

class Graphic;

class Toggle : public Selectable, public IPointerClickHandler {
public:
    bool isOn = true;
    Handle<Graphic> graphic;
    Event<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    // Runs onValueChanged when the value changes.
    void SetIsOn(bool on);
    void SetIsOnWithoutNotify(bool on);

    void Start() override;
    void OnPointerClick(PointerEventData& eventData) override;

private:
    void ShowGraphic();
};

} // namespace engine
