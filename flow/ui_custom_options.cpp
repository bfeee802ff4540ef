#include "flow/ui_custom_options.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/data_json.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/render/screen.h"
#include "framework/config_handler.h"
#include "framework/constants.h"
#include "framework/graphic_scriptable.h"
#include "framework/input_controller.h"
#include "framework/vrex_game_manager.h"

#include <algorithm>
#include <array>
#include <optional>

VREX_REFLECT(UICustomOptions) {
    t.Base<engine::Behaviour>();
    t.Field("graphicSettings", &UICustomOptions::graphicSettings);
    t.Field("postProcess", &UICustomOptions::postProcess);
    t.Field("DuplicateInputGo", &UICustomOptions::DuplicateInputGo);
    t.Field("ApplyButton", &UICustomOptions::ApplyButton);
    t.Field("BackButton", &UICustomOptions::BackButton);
    t.Field("RewriteKeycode", &UICustomOptions::RewriteKeycode);
    t.Field("VolumeSlider", &UICustomOptions::VolumeSlider);
    t.Field("SensitivitySlider", &UICustomOptions::SensitivitySlider);
    t.Field("GrainToggle", &UICustomOptions::GrainToggle);
    t.Field("BloomToggle", &UICustomOptions::BloomToggle);
    t.Field("MotionBlurToggle", &UICustomOptions::MotionBlurToggle);
    t.Field("AmbientOccToggle", &UICustomOptions::AmbientOccToggle);
    t.Field("FullscreenToggle", &UICustomOptions::FullscreenToggle);
    t.Field("ResolutionDropdown", &UICustomOptions::ResolutionDropdown);
    t.Method("ApplyAllSettings", &UICustomOptions::ApplyAllSettings);
    t.Method("Rewrite", &UICustomOptions::Rewrite);
    t.Method("BackRewrite", &UICustomOptions::BackRewrite);
    t.Method("OnFullscreenChange", &UICustomOptions::OnFullscreenChange);
    t.Method("OnResolutionDropdownChange", &UICustomOptions::OnResolutionDropdownChange);
    t.Field("QualityDropdown", &UICustomOptions::QualityDropdown);
    t.Field("AntialiasingDropdown", &UICustomOptions::AntialiasingDropdown);
    t.Field("AnisotropicDropdown", &UICustomOptions::AnisotropicDropdown);
    t.Field("TextureQualityDropdown", &UICustomOptions::TextureQualityDropdown);
    t.Field("SkinWeightsDropdown", &UICustomOptions::SkinWeightsDropdown);
    t.Field("VSyncDropdown", &UICustomOptions::VSyncDropdown);
    t.Field("ShadowResolutionDropdown", &UICustomOptions::ShadowResolutionDropdown);
    t.Field("ShadowQualityDropdown", &UICustomOptions::ShadowQualityDropdown);
    t.Field("ShadowCascadesDropdown", &UICustomOptions::ShadowCascadesDropdown);
    t.Field("ShadowProjecionDropdown", &UICustomOptions::ShadowProjecionDropdown);
    t.Field("ShadowDistanceSlider", &UICustomOptions::ShadowDistanceSlider);
    t.Field("shadowDistanceText", &UICustomOptions::shadowDistanceText);
    t.Field("custom", &UICustomOptions::custom);
    t.Method("OnPresetDropdownChange", &UICustomOptions::OnPresetDropdownChange);
}

namespace {
const std::string graphicSection = "Graphic";

struct EffectSwitch {
    engine::PostEffect effect;
    const char* key;
    engine::Handle<engine::Toggle> UICustomOptions::*toggle;
};

// The file's key order.
const std::array<EffectSwitch, 4> effectSwitches{{
    {engine::PostEffect::Grain, "PostProcessing_Grain", &UICustomOptions::GrainToggle},
    {engine::PostEffect::Bloom, "PostProcessing_Bloom", &UICustomOptions::BloomToggle},
    {engine::PostEffect::MotionBlur, "PostProcessing_MotionBlur", &UICustomOptions::MotionBlurToggle},
    {engine::PostEffect::AmbientOcclusion, "PostProcessing_AmbientOcclusion",
     &UICustomOptions::AmbientOccToggle},
}};

// The file's choice for one effect; nothing when the key is absent or not a truth value.
std::optional<bool> StoredSwitch(const ConfigHandler& config, const char* key) {
    const std::string* text = config.Deserialize(graphicSection, key);
    if (!text) return std::nullopt;
    if (*text == "True") return true;
    if (*text == "False") return false;
    engine::Log::Error("[Options] the configuration file's \"Graphic\" key " + std::string(key) + " holds " +
                       engine::DataJson::Quote(*text) + ", not True or False; it is left as it is");
    return std::nullopt;
}

void OverrideEnabled(engine::PostProcessProfile* profile, engine::PostEffect effect, bool on) {
    if (!profile) return;
    if (auto* settings = profile->GetSettings(effect)) settings->enabled = {on, true};
}
} // namespace

void UICustomOptions::Awake() {
    std::vector<std::pair<int, int>> sizes;
    for (const engine::Resolution& r : engine::Screen::Resolutions()) {
        std::pair<int, int> size{r.width, r.height};
        if (std::find(sizes.begin(), sizes.end(), size) == sizes.end()) sizes.push_back(size);
    }
    Resolutions.assign(sizes.rbegin(), sizes.rend());

    configHandler.Reset(GetComponent<ConfigHandler>());
    inputController.Reset(GetComponent<InputController>());
    ready = configHandler && inputController;
    if (!ready)
        engine::Log::Error(
            "[Options] UICustomOptions does not work without ConfigHandler and InputController script!");
}

void UICustomOptions::Start() {
    if (!ready) return;
    ReadProfileToggles();
    UpdateOptions(GetComponent<Vrex_GameManager>() == nullptr);
    fullscreen = engine::Screen::FullScreen();
    fullscreenChanged = false;
    resChanged = false;
    if (auto* toggle = FullscreenToggle.Get()) toggle->SetIsOnWithoutNotify(fullscreen);
    // Without its entries the resolution drop-down offers nothing to choose.
    FillResolutionDropdown();
    if (auto* slider = VolumeSlider.Get()) slider->SetValue(Constants::Volume());
    if (auto* slider = SensitivitySlider.Get()) slider->SetValue(Constants::Sensitivity());
}

void UICustomOptions::ReadProfileToggles() {
    engine::PostProcessVolume* volume = postProcess.Get();
    if (!volume) return;
    engine::PostProcessProfile* profile = volume->Profile();
    for (const EffectSwitch& s : effectSwitches) {
        auto* toggle = (this->*s.toggle).Get();
        if (!toggle) continue;
        const auto* settings = profile->GetSettings(s.effect);
        toggle->SetIsOnWithoutNotify(settings && settings->enabled.value);
    }
}

void UICustomOptions::ReadStoredToggles() {
    const ConfigHandler* config = configHandler.Get();
    if (!config) return;
    for (const EffectSwitch& s : effectSwitches) {
        const std::optional<bool> stored = StoredSwitch(*config, s.key);
        if (!stored) continue;
        if (auto* toggle = (this->*s.toggle).Get()) toggle->SetIsOnWithoutNotify(*stored);
    }
}

// The player's switches are read back from the section this menu writes; without it (a first
// start) the profile's own state stands.
void UICustomOptions::UpdateOptions(bool Apply) {
    if (configHandler && configHandler->ContainsSection(graphicSection))
        DeserializeSettings(Apply);
    else
        isLoaded = true;
}

void UICustomOptions::DeserializeSettings(bool Apply) {
    if (auto* slider = VolumeSlider.Get()) slider->SetValue(Constants::Volume());
    if (auto* slider = SensitivitySlider.Get()) slider->SetValue(Constants::Sensitivity());
    ReadStoredToggles();
    ApplyGraphic(Apply);
    isLoaded = true;
}

void UICustomOptions::ApplyAllSettings() {
    ApplyGeneral();
    ApplyGraphic(true);
    ApplyControls();
    if (auto* config = configHandler.Get()) config->ShowSpinner(1.5f);
}

void UICustomOptions::ApplyGeneral() {
    if (auto* slider = VolumeSlider.Get()) {
        Constants::SetVolume(slider->Value());
        engine::AudioListener::volume = slider->Value();
    }
    if (auto* slider = SensitivitySlider.Get()) Constants::SetSensitivity(slider->Value());
}

void UICustomOptions::ApplyGraphic(bool Serialize) {
    if (engine::PostProcessVolume* volume = postProcess.Get()) {
        const ConfigHandler* config = configHandler.Get();
        for (const EffectSwitch& s : effectSwitches) {
            // A menu without this toggle (the play scene's) still applies what the file holds.
            std::optional<bool> on;
            if (auto* toggle = (this->*s.toggle).Get())
                on = toggle->IsOn();
            else if (config)
                on = StoredSwitch(*config, s.key);
            if (!on) continue;
            OverrideEnabled(volume->sharedProfile.Get(), s.effect, *on);
            OverrideEnabled(volume->Profile(), s.effect, *on);
        }
    }
    if (fullscreenChanged) {
        engine::Screen::SetFullScreen(fullscreen);
        fullscreenChanged = false;
    }
    if (resChanged) {
        if (ResolutionLevel >= 0 && ResolutionLevel < static_cast<int>(Resolutions.size())) {
            const auto [width, height] = Resolutions[static_cast<std::size_t>(ResolutionLevel)];
            engine::Screen::SetResolution(width, height, fullscreen);
        } else {
            engine::Log::Error("[Options] resolution " + std::to_string(ResolutionLevel) +
                               " is not one of the screen's " + std::to_string(Resolutions.size()) +
                               "; the resolution is left as it is");
        }
        resChanged = false;
    }
    if (Serialize) SerializeGraphic();
}

void UICustomOptions::ApplyControls() {
    if (auto* controller = inputController.Get())
        controller->UpdateInputs();
    else
        engine::Log::Error("Options Error: InputController script does not found!");
}

// Only the switches this menu shows are written: a menu without one keeps the file's choice.
void UICustomOptions::SerializeGraphic() {
    ConfigHandler* config = configHandler.Get();
    if (!config) return;
    ConfigHandler::SectionTable entries;
    for (const EffectSwitch& s : effectSwitches)
        if (auto* toggle = (this->*s.toggle).Get())
            entries.emplace_back(s.key, toggle->IsOn() ? "True" : "False");
    if (!entries.empty()) config->Serialize(graphicSection, entries);
}

void UICustomOptions::Rewrite() {
    if (auto* controller = inputController.Get()) controller->Rewrite(RewriteKeycode);
    if (auto* dialog = DuplicateInputGo.Get()) dialog->SetActive(false);
}

void UICustomOptions::BackRewrite() {
    if (auto* controller = inputController.Get()) controller->BackRewrite();
    if (auto* dialog = DuplicateInputGo.Get()) dialog->SetActive(false);
}

void UICustomOptions::OnFullscreenChange(engine::Toggle* toggle) {
    if (!toggle) return;
    fullscreen = toggle->IsOn();
    fullscreenChanged = true;
}

void UICustomOptions::OnResolutionDropdownChange(engine::Dropdown* dropdown) {
    if (!dropdown) return;
    ResolutionLevel = dropdown->Value();
    resChanged = true;
}

void UICustomOptions::FillResolutionDropdown() {
    engine::Dropdown* dropdown = ResolutionDropdown.Get();
    if (!dropdown) return;
    std::vector<std::string> entries;
    const engine::Resolution current = engine::Screen::CurrentResolution();
    int chosen = 0;
    for (std::size_t i = 0; i < Resolutions.size(); ++i) {
        entries.push_back(std::to_string(Resolutions[i].first) + "x" + std::to_string(Resolutions[i].second));
        if (Resolutions[i].first == current.width && Resolutions[i].second == current.height)
            chosen = static_cast<int>(i);
    }
    dropdown->ClearOptions();
    dropdown->AddOptions(entries);
    dropdown->SetValueWithoutNotify(chosen);
    dropdown->RefreshShownValue();
    ResolutionLevel = chosen;
}

void UICustomOptions::OnPresetDropdownChange(engine::Dropdown* dropdown) {
    if (!dropdown) return;
    const std::pair<engine::Handle<engine::Dropdown> UICustomOptions::*, PresetChoice UICustomOptions::*>
        rows[] = {
            {&UICustomOptions::QualityDropdown, &UICustomOptions::qualityChoice},
            {&UICustomOptions::AntialiasingDropdown, &UICustomOptions::antialiasingChoice},
            {&UICustomOptions::AnisotropicDropdown, &UICustomOptions::anisotropicChoice},
            {&UICustomOptions::TextureQualityDropdown, &UICustomOptions::textureQualityChoice},
            {&UICustomOptions::SkinWeightsDropdown, &UICustomOptions::skinWeightsChoice},
            {&UICustomOptions::VSyncDropdown, &UICustomOptions::vSyncChoice},
            {&UICustomOptions::ShadowResolutionDropdown, &UICustomOptions::shadowResolutionChoice},
            {&UICustomOptions::ShadowQualityDropdown, &UICustomOptions::shadowQualityChoice},
            {&UICustomOptions::ShadowCascadesDropdown, &UICustomOptions::shadowCascadesChoice},
            {&UICustomOptions::ShadowProjecionDropdown, &UICustomOptions::shadowProjectionChoice},
        };
    for (const auto& row : rows) {
        if ((this->*row.first).Get() != dropdown) continue;
        // A custom preset keeps its quality level: the other drop-downs describe it.
        if (row.first == &UICustomOptions::QualityDropdown && custom) return;
        (this->*row.second).level = dropdown->Value();
        (this->*row.second).changed = true;
        return;
    }
}
