/*
 * Builds the key bindings from the input map and the configuration file, then lets the player
 * change them. Awake finds the sibling components, and Start checks the parts and has
 * BuildBindings fill InputsList with one row per map entry. Rebind marks a row as waiting, Update
 * scans keys until one is down, and the rebind ends at once or, for a key in use, waits for
 * Rewrite or BackRewrite. Labels and button states live in fields that ShowRows copies to the
 * widgets, while UpdateInputs moves binding.Key to what SerializeInput stored.
 */
#include "framework/input_controller.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "flow/ui_custom_options.h"
#include "framework/config_handler.h"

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

// Compares against the bound key, not the shown text, so a row that shows "Press Key" still counts
// under its old key.
bool InputController::ContainsKey(const std::string& Key) const {
    for (const InputMap& binding : InputsList)
        if (engine::KeyCodeName(binding.Key) == Key) return true;
    return false;
}

namespace {
// Key codes are stored and read by name in designer data, the configuration file and saves.
[[maybe_unused]] const bool keyCodeNames = [] {
    // Runs once during static initialisation; the bool exists just to trigger it.
    std::vector<std::pair<std::string, long long>> names;
    for (auto& [name, code] : engine::AllKeyCodes())
        names.emplace_back(std::string(name), static_cast<long long>(code));
    engine::TypeRegistry::Get().AddEnum(typeid(engine::KeyCode), std::move(names));
    return true;
}();
} // namespace

namespace {
constexpr const char* inputSection = "Input";

// Gives null for a null object or an index past the end, so lookups can be chained.
engine::GameObject* Child(engine::GameObject* go, std::size_t index) {
    if (!go) return nullptr;
    const auto& children = go->transform().Children();
    return index < children.size() ? &children[index]->gameObject() : nullptr;
}

void SetText(engine::GameObject* go, const std::string& text) {
    if (auto* widget = go ? go->GetComponent<engine::Text>() : nullptr) widget->SetText(text);
}

void SetInteractable(engine::GameObject* go, bool on) {
    if (auto* b = go ? go->GetComponent<engine::Button>() : nullptr) b->SetInteractable(on);
}

// ASCII letters only and independent of locale: "Jump" becomes "JUMP", other bytes pass through.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}
} // namespace

void InputController::ShowRows() {
    for (InputMap& binding : InputsList) {
        SetText(Child(binding.InputButton.Get(), 0), binding.keyText);
        SetInteractable(binding.InputButton.Get(), binding.buttonInteractable);
    }
    if (auto* options = Options.Get()) {
        SetInteractable(options->ApplyButton.Get(), optionsInteractable);
        SetInteractable(options->BackButton.Get(), optionsInteractable);
        SetText(Child(options->DuplicateInputGo.Get(), 0), duplicateText);
    }
}

InputMap* InputController::Binding(const std::string& input) {
    for (InputMap& binding : InputsList)
        if (binding.Input == input) return &binding;
    return nullptr;
}

void InputController::Awake() {
    // A keyDown set before Awake is kept, which lets tests supply their own keys.
    if (!keyDown) keyDown = [](engine::KeyCode key) { return engine::Input::GetKeyDown(key); };
    configHandler.Reset(GetComponent<ConfigHandler>());
    Options.Reset(GetComponent<UICustomOptions>());
}

// Each early return leaves InputsList unfilled, so GetInput answers None for every name.
void InputController::Start() {
    if (!configHandler || !Options) {
        engine::Log::Error("Input Error: Missing ConfigHandler or UICustomOptions script in " + Name());
        return;
    }
    if (!inputMapper) {
        engine::Log::Error("Input Error: Input Mapper field cannot be null!");
        return;
    }
    if (!inputsContent || !inputObject) {
        engine::Log::Error(
            "Input Error: There are fields which cannot be empty! (inputsContent or inputObject)");
        return;
    }
    const bool hasSection = configHandler->ContainsSection(inputSection);
    if (!hasSection) engine::Log::Error("Input Error: There are no \"Input\" section in Config File!");
    BuildBindings(configHandler->Error || !hasSection);
}

// Values to store, such as defaults for missing or unreadable entries, are collected in writes and
// saved in one go after the loop.
void InputController::BuildBindings(bool useDefaults) {
    const InputScriptable& map = *inputMapper;
    // An input the map does not know (an older build's name for an input since renamed) is
    // dropped alone: the player's other bindings stay, and the file is rewritten once below.
    std::vector<std::string> known;
    for (const InputScriptable::InputMaper& entry : map.inputMap)
        known.push_back(entry.InputName);
    const std::vector<std::string> dropped = configHandler->RetainSectionKeys(inputSection, known);
    if (!dropped.empty()) {
        std::string names;
        for (const std::string& name : dropped)
            names += (names.empty() ? "\"" : ", \"") + name + "\"";
        engine::Log::Error("Input Error: the \"Input\" section holds inputs the input map does not know (" +
                           names + "); they are dropped and every other binding is kept");
    }
    Brackwell::Configuration::SectionTable writes;
    for (const InputScriptable::InputMaper& entry : map.inputMap) {
        engine::GameObject* row = engine::Instantiate(*inputObject, &inputsContent->transform());
        row->SetName(entry.InputName);
        row->transform().SetLocalScale({1, 1, 1});
        SetText(Child(row, 0), Upper(entry.InputName));
        // Starts at the default and changes in one case: a readable, different stored key with
        // RewriteConfig off. With default Space and stored J, the binding gets J; with
        // RewriteConfig on it stays Space and the file's J is overwritten.
        engine::KeyCode key = entry.DefaultKey;
        if (useDefaults) {
            writes.emplace_back(entry.InputName, engine::KeyCodeName(key));
        } else if (const std::string* stored = configHandler->Deserialize(inputSection, entry.InputName)) {
            auto parsed = Brackwell::Helpers::Parser::Convert<engine::KeyCode>(*stored);
            if (!parsed) {
                engine::Log::Error("Input Error: " + entry.InputName + ": " + parsed.Error() +
                                   "; the default key is used");
                writes.emplace_back(entry.InputName, engine::KeyCodeName(key));
            } else if (parsed.Value() != key) {
                if (map.RewriteConfig)
                    writes.emplace_back(entry.InputName, engine::KeyCodeName(key));
                else
                    key = parsed.Value();
            }
        } else {
            // An input added to the map after the file was written takes its default.
            writes.emplace_back(entry.InputName, engine::KeyCodeName(key));
        }
        engine::GameObject* button = Child(row, 1);
        if (auto* b = button ? button->GetComponent<engine::Button>() : nullptr) {
            // The listener holds a handle and its own copy of the name, so a click after the
            // controller is gone does nothing and no reference to the map entry is kept.
            engine::Handle<InputController> self(this);
            b->onClick.AddListener([self, name = entry.InputName] {
                if (self) self->Rebind(name);
            });
        }
        InputMap binding(entry.InputName, key, button);
        binding.keyText = engine::KeyCodeName(key);
        InputsList.push_back(std::move(binding));
    }
    // Dropped names alone leave nothing to serialize, so the file is written directly; otherwise
    // the old names would be back on the next start.
    if (!writes.empty())
        configHandler->Serialize(inputSection, writes);
    else if (!dropped.empty())
        Brackwell::Configuration::ConfigManager::WriteConfig();
    ShowRows();
}

// Changes the stored name only; binding.Key follows when UpdateInputs runs.
void InputController::SerializeInput(const std::string& input, const std::string& button) {
    if (configHandler) configHandler->Serialize(inputSection, input, button);
}

// Takes keys from the configuration. A missing, equal or unreadable value leaves the binding as it
// is, and keyText is not touched.
void InputController::UpdateInputs() {
    if (!configHandler) return;
    for (InputMap& binding : InputsList) {
        const std::string* stored = configHandler->Deserialize(inputSection, binding.Input);
        if (!stored || *stored == engine::KeyCodeName(binding.Key)) continue;
        if (auto parsed = Brackwell::Helpers::Parser::Convert<engine::KeyCode>(*stored))
            binding.Key = parsed.Value();
        else
            engine::Log::Error("Input Error: " + binding.Input + ": " + parsed.Error());
    }
}

void InputController::SetAllInteractable(bool on) {
    for (InputMap& binding : InputsList)
        binding.buttonInteractable = on;
    optionsInteractable = on;
}

void InputController::Rebind(const std::string& InputName) {
    // The !rebind test keeps a second call from replacing a row that is already waiting. The old
    // label goes to defaultKey so that a cancel can restore it.
    for (std::size_t i = 0; i < InputsList.size(); ++i) {
        InputMap& binding = InputsList[i];
        if (binding.Input == InputName && !rebind) {
            rebindIndex = static_cast<int>(i);
            defaultKey = binding.keyText;
            binding.keyText = "Press Key";
            rebind = true;
            inputName = InputName;
        }
    }
    SetAllInteractable(false);
    ShowRows();
}

// Clears inputName, so a caller that still needs the name copies it first. defaultKey must stay
// untouched here because text may refer to it.
void InputController::EndRebind(const std::string& text) {
    if (rebindIndex >= 0 && rebindIndex < static_cast<int>(InputsList.size()))
        InputsList[rebindIndex].keyText = text;
    rebind = false;
    rebindIndex = -1;
    inputName.clear();
    SetAllInteractable(true);
    ShowRows();
}

void InputController::Update() {
    if (rebind) ScanKeys();
}

void InputController::ScanKeys() {
    if (!rebind || !keyDown) return;
    // Handles one key per scan, the first in AllKeyCodes order: with B and K both down, B is
    // taken.
    for (auto& [name, code] : engine::AllKeyCodes()) {
        if (code == engine::KeyCode::None || !keyDown(code)) continue;
        // Escape is tested first and so cancels instead of being bound. The row's own key comes
        // next, before RebindKey would report it as a duplicate.
        if (code == engine::KeyCode::Escape)
            BackRewrite();
        else if (name == defaultKey)
            EndRebind(defaultKey);
        else
            RebindKey(std::string(name));
        return;
    }
}

void InputController::RebindKey(const std::string& kcode) {
    if (!ContainsKey(kcode)) {
        const std::string input = inputName;
        EndRebind(kcode);
        // Store first: UpdateInputs reads the new name back into binding.Key.
        SerializeInput(input, kcode);
        UpdateInputs();
        return;
    }
    duplicateText = "Input key \"" + kcode + "\" is already defined";
    if (auto* options = Options.Get()) {
        if (auto* dialog = options->DuplicateInputGo.Get()) dialog->SetActive(true);
        options->RewriteKeycode = kcode;
    }
    // Stops the scan while the dialog is open. inputName and rebindIndex stay set and the buttons
    // stay locked until Rewrite or BackRewrite ends the rebind.
    rebind = false;
    ShowRows();
}

void InputController::Rewrite(const std::string& RewriteKeycode) {
    // Runs before EndRebind writes the new label. The waiting row still shows "Press Key" and is
    // not matched; in the other order it would lose the key it is about to get.
    for (InputMap& binding : InputsList) {
        if (binding.keyText == RewriteKeycode) {
            binding.keyText = "None";
            SerializeInput(binding.Input, "None");
        }
    }
    const std::string input = inputName;
    EndRebind(RewriteKeycode);
    SerializeInput(input, RewriteKeycode);
    UpdateInputs();
}

// Serves both Escape during the scan and a refused duplicate; nothing was stored yet, so restoring
// the label is enough.
void InputController::BackRewrite() {
    EndRebind(defaultKey);
}

VREX_REFLECT(InputScriptable::InputMaper) {
    t.Field("InputName", &InputScriptable::InputMaper::InputName);
    t.Field("DefaultKey", &InputScriptable::InputMaper::DefaultKey);
}

VREX_REFLECT(InputScriptable) {
    t.Field("RewriteConfig", &InputScriptable::RewriteConfig);
    t.Field("inputMap", &InputScriptable::inputMap);
}

// Registers the three handles Start checks; Awake finds configHandler and Options itself.
VREX_REFLECT(InputController) {
    t.Base<engine::Behaviour>();
    t.Field("inputMapper", &InputController::inputMapper);
    t.Field("inputsContent", &InputController::inputsContent);
    t.Field("inputObject", &InputController::inputObject);
    t.Method("Rebind", &InputController::Rebind);
    t.Method("Rewrite", &InputController::Rewrite);
    t.Method("BackRewrite", &InputController::BackRewrite);
    t.Method("RefreshInputs", &InputController::RefreshInputs);
    t.Method("UpdateInputs", &InputController::UpdateInputs);
}
