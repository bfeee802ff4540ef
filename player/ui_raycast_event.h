/*
 * Remembers the last pointer event: entering sets the flag and leaving clears it, so readers can
 * poll it without handling events themselves.
 */
#pragma once
// Tells whether the pointer is over this control.

#include "engine/core/behaviour.h"
#include "engine/ui/event_handlers.h"

class UIRaycastEvent : public engine::Behaviour,
                       public engine::IPointerEnterHandler,
                       public engine::IPointerExitHandler {
public:
    bool pointerEnter = false;

    void OnPointerEnter(engine::PointerEventData&) override { pointerEnter = true; }
    void OnPointerExit(engine::PointerEventData&) override { pointerEnter = false; }
};
