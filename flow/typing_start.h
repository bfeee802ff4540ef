#pragma once
// A text typed out one character every textTimer seconds when its scene begins.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

#include <string>

class TypingStart : public engine::Behaviour {
public:
    engine::Handle<engine::Text> txt;
    std::string story;
    float textTimer = 0.05f;

    void Start() override;
    engine::Routine PlayText();
};
