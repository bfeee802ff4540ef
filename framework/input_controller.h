#pragma once
// The key bindings: every key the game reads goes through a named input ("Use", "Jump"...).
// Bindings come from the input map asset and the configuration file's section "Input"; the
// options menu rebinds them.
#include "engine/core/assets.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/input/key_code.h"
#include "framework/singleton.h"

#include <functional>
#include <string>
#include <vector>

class ConfigHandler;
class UICustomOptions;

class InputScriptable : public engine::Asset {
public:
    struct InputMaper {
        std::string InputName;
        engine::KeyCode DefaultKey = engine::KeyCode::None;
    };
    bool RewriteConfig = false;
    std::vector<InputMaper> inputMap;
};

struct InputMap {
    InputMap() = default;
    InputMap(std::string input, engine::KeyCode key, engine::Handle<engine::GameObject> button)
        : Input(std::move(input)), Key(key), InputButton(std::move(button)) {}
    std::string Input;
    engine::KeyCode Key = engine::KeyCode::None;
    // The row's key button; its child 0 holds the key text.
    engine::Handle<engine::GameObject> InputButton;
    // What the row's key text shows.
    std::string keyText;
    bool buttonInteractable = true;
};

class InputController : public Singleton<InputController> {
public:
    engine::Handle<ConfigHandler> configHandler;
    engine::Handle<UICustomOptions> Options;
    engine::Handle<InputScriptable> inputMapper;
    engine::Handle<engine::GameObject> inputsContent;
    engine::Handle<engine::GameObject> inputObject;
    std::vector<InputMap> InputsList;
    bool rebind = false;
    std::string inputName;
    std::string defaultKey;

    // The key bound to an input name (exact match); None when no binding has that name.
    engine::KeyCode GetInput(const std::string& InputName) const;
    bool HasInputs() const { return !InputsList.empty(); }
    int Count() const { return static_cast<int>(InputsList.size()); }
    bool ContainsInput(const std::string& name) const;
    // Whether some binding's key name equals the text.
    bool ContainsKey(const std::string& Key) const;

    void SerializeInput(const std::string& input, const std::string& button);
    void UpdateInputs();
    void RefreshInputs() { UpdateInputs(); }
    void Rebind(const std::string& InputName);
    void RebindKey(const std::string& kcode);
    void Rewrite(const std::string& RewriteKeycode);
    void BackRewrite();

    void Awake() override;
    void Start() override;
    void Update() override;

    // Whether a key went down this frame; the rebind scan asks it in code order.
    std::function<bool(engine::KeyCode)> keyDown;
    // One scan of the keys while a rebind waits.
    void ScanKeys();

    // What the options menu shows: the Apply and Back buttons' state and the dialog's text.
    bool optionsInteractable = true;
    std::string duplicateText;

private:
    // The rows, buttons and dialog show the state above.
    void ShowRows();
    InputMap* Binding(const std::string& input);
    int rebindIndex = -1;
    void EndRebind(const std::string& text);
    void SetAllInteractable(bool on);
    void BuildBindings(bool useDefaults);
};
