#pragma once
// A colour choice: pressing or dragging across the picker's rect picks the hue under the pointer
// (left to right, red through the spectrum back to red) at full saturation and brightness; the
// alpha stays as it was. Scripts may set any colour.

#include "engine/core/event_list.h"
#include "engine/core/math.h"
#include "engine/ui/selectable.h"

namespace engine {

class ColorPicker : public Selectable, public IDragHandler {
public:
    Color color = Color::White();
    // Runs when the player picks a colour (not when a script sets one).
    Event<Color> onValueChanged;

    Color CurrentColor() const { return color; }
    void SetColor(Color c) { color = c; }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;

private:
    void Pick(Vector2 screenPoint);
};

} // namespace engine
