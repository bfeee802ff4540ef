/*
 * Asks the input controller for the "Use" key every frame and logs when that key goes down.
 */
#include "framework/example_input_manager.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/input/input.h"
#include "framework/input_controller.h"

void ExampleInputManager::Update() {
    InputController* input = InputController::Instance();
    // Nothing is polled until the controller exists and reports inputs.
    if (!input || !input->HasInputs()) return;
    engine::KeyCode use = input->GetInput("Use");
    bool down = keyDown ? keyDown(use) : engine::Input::GetKeyDown(use);
    if (down) engine::Log::Info("Use Key Pressed!");
}

VREX_REFLECT(ExampleInputManager) {
    t.Base<engine::Behaviour>();
}
