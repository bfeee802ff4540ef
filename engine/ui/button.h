#pragma once
// A push button: a press and release on it, while it is interactable, runs onClick.

#include "engine/core/event_list.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public IPointerClickHandler {
public:
    EventList onClick;

    void OnPointerClick(PointerEventData& eventData) override;
    // What a click does; also for scripts and the keyboard's submit.
    void Press();
};

} // namespace engine
