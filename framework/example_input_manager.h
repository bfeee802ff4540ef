#pragma once
// Demonstration: reacts to the key bound to "Use" through the key bindings.
#include "engine/core/behaviour.h"
#include "engine/input/key_code.h"

#include <functional>

class ExampleInputManager : public engine::Behaviour {
public:
    void Update() override;
    std::function<bool(engine::KeyCode)> keyDown;
};
