#include "framework/input_controller.h"

#include "engine/core/reflect.h"

engine::KeyCode InputController::GetInput(const std::string& InputName) const {
    for (const InputMap& binding : InputsList)
        if (binding.Input == InputName) return binding.Key;
    return engine::KeyCode::None;
}

bool InputController::ContainsInput(const std::string& name) const {
    for (const InputMap& binding : InputsList)
        if (binding.Input == name) return true;
    return false;
}

bool InputController::ContainsKey(const std::string& Key) const {
    for (const InputMap& binding : InputsList)
        if (engine::KeyCodeName(binding.Key) == Key) return true;
    return false;
}

namespace {
// Key codes are stored and read by name in designer data, the configuration file and saves.
[[maybe_unused]] const bool keyCodeNames = [] {
    std::vector<std::pair<std::string, long long>> names;
    for (auto& [name, code] : engine::AllKeyCodes())
        names.emplace_back(std::string(name), static_cast<long long>(code));
    engine::TypeRegistry::Get().AddEnum(typeid(engine::KeyCode), std::move(names));
    return true;
}();
} // namespace

VREX_REFLECT(InputScriptable::InputMaper) {
    t.Field("InputName", &InputScriptable::InputMaper::InputName);
    t.Field("DefaultKey", &InputScriptable::InputMaper::DefaultKey);
}

VREX_REFLECT(InputScriptable) {
    t.Field("RewriteConfig", &InputScriptable::RewriteConfig);
    t.Field("inputMap", &InputScriptable::inputMap);
}

VREX_REFLECT(InputController) {
    t.Base<engine::Behaviour>();
    t.Field("inputMapper", &InputController::inputMapper);
    t.Field("inputsContent", &InputController::inputsContent);
    t.Field("inputObject", &InputController::inputObject);
}
