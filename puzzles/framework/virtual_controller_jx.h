#pragma once
// An on-screen stick: its own image is the rim, `virtualCenter` the knob. It keeps the last
// press or drag that reached it; the character reads that event and moves the knob.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {
class Image;
}

class VirtualController_Jx : public engine::Behaviour,
                             public engine::IPointerDownHandler,
                             public engine::IDragHandler {
public:
    engine::Handle<engine::Image> backgroundImage;
    engine::Handle<engine::Image> virtualCenter;
    engine::Vector3 inputVector{0, 0, 0};
    engine::PointerEventData eventData;

    void OnPointerDown(engine::PointerEventData& data) override;
    void OnDrag(engine::PointerEventData& data) override;

    void Start() override;
};
