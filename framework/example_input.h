#pragma once
// Demonstration: reacts to the key the configuration file binds to "Use".
#include "engine/core/behaviour.h"
#include "engine/input/key_code.h"

#include <functional>

class ExampleInput : public engine::Behaviour {
public:
    void Update() override;
    std::function<bool(engine::KeyCode)> keyDown;

private:
    bool keyRead = false;
    engine::KeyCode useKey = engine::KeyCode::None;
};
