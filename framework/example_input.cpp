/*
 * Reads the "Use" key from the configuration once, then logs a message on frames where that key
 * goes down.
 */
#include "framework/example_input.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/input/input.h"
#include "framework/config_manager.h"
#include "framework/parser.h"

void ExampleInput::Update() {
    using Brackwell::Configuration::ConfigManager;
    if (!keyRead && ConfigManager::GetSectionKeys("Input") > 0) {
        // Marked before the lookup, so a missing entry is not tried again and the key stays None.
        keyRead = true;
        if (const std::string* stored = ConfigManager::Deserialize("Input", "Use"))
            useKey =
                Brackwell::Helpers::Parser::Convert<engine::KeyCode>(*stored).ValueOr(engine::KeyCode::None);
    }
    if (!keyRead) return;
    bool down = keyDown ? keyDown(useKey) : engine::Input::GetKeyDown(useKey);
    if (down) engine::Log::Info("Use Key Pressed!");
}

VREX_REFLECT(ExampleInput) {
    t.Base<engine::Behaviour>();
}
