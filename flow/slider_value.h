#pragma once
// The number beside a menu slider: the slider's value to two decimals, the slider snapped to it.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/ui/text.h"

class SliderValue : public engine::Behaviour {
public:
    engine::Handle<engine::Text> ValueText;
    float value = 0;

    void Update() override;
};
