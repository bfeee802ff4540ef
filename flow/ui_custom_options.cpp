/*
 * Connects an options menu with the configuration file, the live engine settings and the
 * post-processing profiles. Awake collects resolutions and components, Start fills the widgets
 * from stored and live state, the change handlers note choices with a changed flag, and
 * ApplyAllSettings carries them out and stores them. Two tables, effectSwitches and presetRows,
 * list the switches and quality settings with pointers to their members, so that reading, showing,
 * applying and saving walk the same rows. Quality, full-screen and resolution widgets are filled
 * through the WithoutNotify setters, because a change handler would take the update for the
 * player's choice.
 */
#include "flow/ui_custom_options.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/data_json.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "framework/config_handler.h"
#include "framework/config_manager.h"
#include "framework/constants.h"
#include "framework/graphic_scriptable.h"
#include "framework/input_controller.h"
#include "framework/vrex_game_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <vector>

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
    t.Method("OnShadowDistanceChange", &UICustomOptions::OnShadowDistanceChange);
    t.Method("FillQualityDropdown", &UICustomOptions::FillQualityDropdown);
    t.Method("CopyPreset", &UICustomOptions::CopyPreset);
}

namespace {
const std::string graphicSection = "Graphic";

// Ties an effect to its file key and to the menu's toggle for it. The toggle is a pointer to
// member, so one table serves any menu object through this->*s.toggle; its handle may be empty in
// a menu that lacks the switch.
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
    // The match is exact, since SerializeGraphic writes these two spellings: "true" or "1" is
    // logged and counts as no choice.
    if (*text == "True") return true;
    if (*text == "False") return false;
    engine::Log::Error("[Options] the configuration file's \"Graphic\" key " + std::string(key) + " holds " +
                       engine::DataJson::Quote(*text) + ", not True or False; it is left as it is");
    return std::nullopt;
}

const std::string presetSection = "GraphicPreset";
const std::string customName = "Custom";

using Preset = GraphicScriptable::QualityLevels;
using Live = engine::QualityLevel;

// Each drop-down's index stands for a level of the live settings; the file keeps the level.
struct PresetRow {
    const char* key;
    engine::Handle<engine::Dropdown> UICustomOptions::*dropdown;
    // Holds a drop-down index in its level member; toLevel turns it into a level when the choice
    // is applied.
    UICustomOptions::PresetChoice UICustomOptions::*choice;
    // Highest index the row accepts, one less than the number of entries: 3 stands for four
    // entries.
    int lastIndex;
    int (*toLevel)(int index);
    // Must undo toLevel for each level the menu offers. A level it does not know becomes an index
    // that is out of range or has another level, which is how ApplyStoredGraphicPreset spots it.
    int (*toIndex)(int level);
    int (*get)(const Live&);
    void (*set)(Live&, int level);
    // Gives an index, not a level: ReadStoredPreset compares it with the choice's index and
    // CopyPreset hands it to ShowLevels.
    int (*fromPreset)(const Preset&);
};

// For rows whose index and level are the same number, such as VSync, where index 2 is a vSyncCount
// of 2.
int Same(int v) {
    return v;
}
int AntialiasingSamples(int i) {
    constexpr int samples[] = {0, 2, 4, 8};
    return i >= 0 && i < 4 ? samples[i] : 0;
}
// An unlisted count such as 3 falls to index 0, whose level is 0 and not 3, so a stored 3 is
// refused.
int AntialiasingIndex(int samples) {
    return samples == 2 ? 1 : samples == 4 ? 2 : samples == 8 ? 3 : 0;
}
// The same formula both ways: index 3 is the full-size texture, mipmap limit 0.
int TextureLimit(int i) {
    // Index 0 gives limit 3 and limit 3 gives index 0. Anything outside 0 to 3 yields 0, so a live
    // limit of 5 shows as index 0.
    return i >= 0 && i <= 3 ? 3 - i : 0;
}
// The number is the bone count except at index 3, where 255 stands for unlimited weights, matching
// WeightBones and BoneWeights.
int SkinBones(int i) {
    constexpr int bones[] = {1, 2, 4, 255};
    return i >= 0 && i < 4 ? bones[i] : 1;
}
int SkinIndex(int bones) {
    return bones == 2 ? 1 : bones == 4 ? 2 : bones == 255 ? 3 : 0;
}
int Cascades(int i) {
    return i == 1 ? 2 : i == 2 ? 4 : 0;
}
int CascadesIndex(int cascades) {
    return cascades == 2 ? 1 : cascades == 4 ? 2 : 0;
}
int WeightBones(engine::SkinWeights w) {
    switch (w) {
    case engine::SkinWeights::OneBone:
        return 1;
    case engine::SkinWeights::TwoBones:
        return 2;
    case engine::SkinWeights::FourBones:
        return 4;
    case engine::SkinWeights::Unlimited:
        return 255;
    default:
        return 0;
    }
}
// Any count other than 1, 2 or 4 becomes Unlimited. The values that arrive here come from
// SkinBones or have passed the round trip in ApplyStoredGraphicPreset, so that is 255 in practice.
engine::SkinWeights BoneWeights(int bones) {
    return bones == 1   ? engine::SkinWeights::OneBone
           : bones == 2 ? engine::SkinWeights::TwoBones
           : bones == 4 ? engine::SkinWeights::FourBones
                        : engine::SkinWeights::Unlimited;
}

using O = UICustomOptions;
// Row order matters within a run: ShowLiveLevels and CopyPreset build a list of indices in this
// order, and ShowLevels matches it to the rows by position. A new setting needs a row here plus
// its drop-down and choice members; the loops pick it up without change.
const std::array<PresetRow, 9> presetRows{{
    {"Antialiasing", &O::AntialiasingDropdown, &O::antialiasingChoice, 3, AntialiasingSamples,
     AntialiasingIndex, [](const Live& q) { return q.antiAliasing; },
     [](Live& q, int l) { q.antiAliasing = l; },
     [](const Preset& p) { return static_cast<int>(p.m_Antialiasing); }},
    {"AnisotropicFiltering", &O::AnisotropicDropdown, &O::anisotropicChoice, 2, Same, Same,
     [](const Live& q) { return static_cast<int>(q.anisotropicFiltering); },
     [](Live& q, int l) { q.anisotropicFiltering = static_cast<engine::AnisotropicFiltering>(l); },
     [](const Preset& p) { return static_cast<int>(p.m_AnisotropicFiltering); }},
    {"TextureMipmapLimit", &O::TextureQualityDropdown, &O::textureQualityChoice, 3, TextureLimit,
     TextureLimit, [](const Live& q) { return q.masterTextureLimit; },
     [](Live& q, int l) { q.masterTextureLimit = l; },
     [](const Preset& p) { return static_cast<int>(p.m_TextureQuality); }},
    {"SkinWeights", &O::SkinWeightsDropdown, &O::skinWeightsChoice, 3, SkinBones, SkinIndex,
     [](const Live& q) { return WeightBones(q.skinWeights); },
     [](Live& q, int l) { q.skinWeights = BoneWeights(l); },
     [](const Preset& p) { return static_cast<int>(p.m_SkinWeights); }},
    {"VSync", &O::VSyncDropdown, &O::vSyncChoice, 2, Same, Same, [](const Live& q) { return q.vSyncCount; },
     [](Live& q, int l) { q.vSyncCount = l; }, [](const Preset& p) { return static_cast<int>(p.m_VSync); }},
    {"ShadowResolution", &O::ShadowResolutionDropdown, &O::shadowResolutionChoice, 3, Same, Same,
     [](const Live& q) { return static_cast<int>(q.shadowResolution); },
     [](Live& q, int l) { q.shadowResolution = static_cast<engine::ShadowResolution>(l); },
     [](const Preset& p) { return static_cast<int>(p.m_ShadowResolution); }},
    {"ShadowQuality", &O::ShadowQualityDropdown, &O::shadowQualityChoice, 2, Same, Same,
     [](const Live& q) { return static_cast<int>(q.shadows); },
     [](Live& q, int l) { q.shadows = static_cast<engine::ShadowQuality>(l); },
     [](const Preset& p) { return static_cast<int>(p.m_ShadowQuality); }},
    {"ShadowCascades", &O::ShadowCascadesDropdown, &O::shadowCascadesChoice, 2, Cascades, CascadesIndex,
     [](const Live& q) { return q.shadowCascades; }, [](Live& q, int l) { q.shadowCascades = l; },
     [](const Preset& p) { return static_cast<int>(p.m_ShadowCascades); }},
    {"ShadowProjection", &O::ShadowProjecionDropdown, &O::shadowProjectionChoice, 1, Same, Same,
     [](const Live& q) { return static_cast<int>(q.shadowProjection); },
     [](Live& q, int l) { q.shadowProjection = static_cast<engine::ShadowProjection>(l); },
     [](const Preset& p) { return static_cast<int>(p.m_ShadowProjection); }},
}};

// With last 3, index 7 becomes 3 and -1 becomes 0, so a preset or widget value beyond the menu
// lands on its nearest entry.
int ClampIndex(int index, int last) {
    return std::clamp(index, 0, last);
}

void ShowDistance(engine::Text* text, float distance) {
    if (text) text->text = fmt::format("{}", distance);
}

void OverrideEnabled(engine::PostProcessProfile* profile, engine::PostEffect effect, bool on) {
    if (!profile) return;
    if (auto* settings = profile->GetSettings(effect)) settings->enabled = {on, true};
}
} // namespace

void UICustomOptions::Awake() {
    // Each size is kept once, at its first place, and the list is then reversed. From 800x600,
    // 1280x720, 1280x720, 1920x1080 comes 1920x1080, 1280x720, 800x600. ResolutionLevel is an
    // index into this reversed list.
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

// The order counts. The profile's toggles are read first so that stored switches can replace them,
// and the quality drop-down gets its entries before ReadStoredPreset selects one by index.
void UICustomOptions::Start() {
    if (!ready) return;
    ReadProfileToggles();
    FillQualityDropdown();
    ReadStoredPreset();
    // True where no Vrex_GameManager sits on this object. The flag decides whether the settings
    // read back are also written to the file again; they take effect either way.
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
        // A missing or unreadable switch leaves the toggle as ReadProfileToggles set it.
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

// ApplyGraphic reads the toggles themselves, so the stored switches must be put into them first.
// isLoaded is set last, once everything is in place.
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

// The volume goes to Constants, where Start reads it back, and to the AudioListener, where it is
// heard at once. A menu without a slider leaves its value alone.
void UICustomOptions::ApplyGeneral() {
    if (auto* slider = VolumeSlider.Get()) {
        Constants::SetVolume(slider->Value());
        engine::AudioListener::volume = slider->Value();
    }
    if (auto* slider = SensitivitySlider.Get()) Constants::SetSensitivity(slider->Value());
}

// Serialize affects the file alone: effects, window and quality changes are applied with either
// value. The screen and quality parts act on changes, while the effects are set on each call.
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
            // Both profiles get the value: the shared one, and the one Profile() returns, which is
            // what ReadProfileToggles looks at.
            OverrideEnabled(volume->sharedProfile.Get(), s.effect, *on);
            OverrideEnabled(volume->Profile(), s.effect, *on);
        }
    }
    // Full screen goes first, and SetResolution receives the same flag, so a change of size keeps
    // the mode just chosen. Clearing each flag stops the next Apply from switching the screen
    // again.
    if (fullscreenChanged) {
        engine::Screen::SetFullScreen(fullscreen);
        fullscreenChanged = false;
    }
    if (resChanged) {
        // Index 0 is out of range too when the screen lists no sizes, because
        // FillResolutionDropdown then still sets ResolutionLevel to 0.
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
    ApplyPresetChoices(Serialize);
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

// Records the wish; the screen changes in ApplyGraphic, so leaving the menu without applying keeps
// the mode.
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
    // Stays at 0, the first entry, when the current size is not in the list.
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

// The Custom entry follows the presets: with four presets they take 0 to 3 and Custom is 4.
// Without a preset asset it is the sole entry, at 0.
int UICustomOptions::CustomIndex() const {
    const GraphicScriptable* presets = graphicSettings.Get();
    return presets ? static_cast<int>(presets->qualityLevels.size()) : 0;
}

void UICustomOptions::FillQualityDropdown() {
    engine::Dropdown* dropdown = QualityDropdown.Get();
    if (!dropdown) return;
    std::vector<std::string> entries;
    if (const GraphicScriptable* presets = graphicSettings.Get())
        for (const Preset& preset : presets->qualityLevels)
            entries.push_back(preset.QualityName);
    entries.push_back(customName);
    dropdown->ClearOptions();
    dropdown->AddOptions(entries);
}

// Shows one index per row and records it in the row's choice without touching the live settings.
// Changed is false when the values come from the live settings and true when they come from a
// preset, which makes the next Apply carry them out.
void UICustomOptions::ShowLevels(const std::vector<int>& indices, float shadowDistance, bool changed) {
    for (std::size_t i = 0; i < presetRows.size() && i < indices.size(); ++i) {
        const PresetRow& row = presetRows[i];
        const int index = ClampIndex(indices[i], row.lastIndex);
        this->*row.choice = {index, changed};
        if (engine::Dropdown* dropdown = (this->*row.dropdown).Get()) dropdown->SetValueWithoutNotify(index);
    }
    if (engine::Slider* slider = ShadowDistanceSlider.Get()) {
        slider->SetValueWithoutNotify(shadowDistance);
        // Reads the slider back instead of using shadowDistance, so the text agrees with the
        // slider even if it holds another value.
        ShowDistance(shadowDistanceText.Get(), slider->Value());
    }
    shadowDistanceChanged = changed;
}

void UICustomOptions::ShowLiveLevels() {
    const Live& live = engine::QualitySettings::Active();
    std::vector<int> indices;
    for (const PresetRow& row : presetRows)
        indices.push_back(row.toIndex(row.get(live)));
    ShowLevels(indices, live.shadowDistance, false);
}

// The file holds what the player applied; a value that is not one the menu offers is outside
// input: it is logged and the live setting stays.
std::optional<std::string> UICustomOptions::ApplyStoredGraphicPreset() {
    using Brackwell::Configuration::ConfigManager;
    // No value means there is no stored section at all, which lets ReadStoredPreset match the live
    // settings to a preset instead.
    if (!ConfigManager::ContainsSection(presetSection)) return std::nullopt;
    Live& live = engine::QualitySettings::Active();
    for (const PresetRow& row : presetRows) {
        const std::string* text = ConfigManager::Deserialize(presetSection, row.key);
        if (!text) continue;
        int level = 0;
        // from_chars stops at the first character it cannot use, so "4x" yields 4 with end before
        // the x; comparing end with the text's end refuses it.
        const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), level);
        // The round trip tests membership: Antialiasing 4 gives index 2 and back 4, while 3 gives
        // index 0 and back 0, which differs. A failed parse leaves level at 0 and is caught by ec.
        const int index = row.toIndex(level);
        if (ec != std::errc{} || end != text->data() + text->size() || index < 0 || index > row.lastIndex ||
            row.toLevel(index) != level) {
            engine::Log::Error("[Options] the configuration file's \"GraphicPreset\" key " +
                               std::string(row.key) + " holds " + engine::DataJson::Quote(*text) +
                               ", which the menu does not offer; it is left as it is");
            continue;
        }
        row.set(live, level);
    }
    if (const std::string* text = ConfigManager::Deserialize(presetSection, "ShadowDistance")) {
        float distance = 0;
        const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), distance);
        // from_chars also accepts inf and nan, hence the isfinite test.
        if (ec == std::errc{} && end == text->data() + text->size() && std::isfinite(distance) &&
            distance >= 0)
            live.shadowDistance = distance;
        else
            engine::Log::Error(
                "[Options] the configuration file's \"GraphicPreset\" key ShadowDistance holds " +
                engine::DataJson::Quote(*text) + ", not a distance; it is left as it is");
    }
    const std::string* name = ConfigManager::Deserialize(presetSection, "Quality");
    return name ? *name : customName;
}

// The stored choices go on after the switch, since they are written to whatever Active returns at
// that moment.
void UICustomOptions::ApplyQualityLevel(int level) {
    engine::QualitySettings::SetQualityLevel(level, true);
    ApplyStoredGraphicPreset();
}

// Stored levels must be live before ShowLiveLevels reads them, and the choices it fills are what
// the comparison with the presets uses. Nothing is marked changed, so merely opening the menu
// rewrites no preset.
void UICustomOptions::ReadStoredPreset() {
    const std::optional<std::string> name = ApplyStoredGraphicPreset();
    ShowLiveLevels();

    // The quality drop-down names the stored preset, else the preset the live settings match.
    int quality = CustomIndex();
    const GraphicScriptable* presets = graphicSettings.Get();
    if (presets) {
        for (std::size_t i = 0; i < presets->qualityLevels.size(); ++i) {
            const Preset& preset = presets->qualityLevels[i];
            if (name) {
                // A stored name wins over the levels; one that matches no preset leaves quality at
                // Custom.
                if (*name == preset.QualityName) quality = static_cast<int>(i);
                continue;
            }
            bool same = std::all_of(presetRows.begin(), presetRows.end(), [&](const PresetRow& row) {
                return (this->*row.choice).level == ClampIndex(row.fromPreset(preset), row.lastIndex);
            });
            // A tolerance, since the distance is a float: 40.0004 matches a preset of 40, 40.5
            // does not.
            if (same && std::fabs(engine::QualitySettings::Active().shadowDistance -
                                  static_cast<float>(preset.m_ShadowDistance)) < 1e-3f) {
                quality = static_cast<int>(i);
                break;
            }
        }
    }
    custom = quality == CustomIndex();
    qualityChoice = {quality, false};
    if (engine::Dropdown* dropdown = QualityDropdown.Get()) dropdown->SetValueWithoutNotify(quality);
}

// Puts a preset into the widgets and choices, marked as changed; the live settings wait for
// ApplyPresetChoices. An unknown name is logged and alters nothing. Of several presets with one
// name, the last is taken.
void UICustomOptions::CopyPreset(const std::string& name) {
    const GraphicScriptable* presets = graphicSettings.Get();
    const Preset* preset = nullptr;
    if (presets)
        for (const Preset& p : presets->qualityLevels)
            if (p.QualityName == name) preset = &p;
    if (!preset) {
        engine::Log::Error("[Options] there is no graphics preset " + engine::DataJson::Quote(name));
        return;
    }
    std::vector<int> indices;
    for (const PresetRow& row : presetRows)
        indices.push_back(row.fromPreset(*preset));
    ShowLevels(indices, static_cast<float>(preset->m_ShadowDistance), true);
}

// A distance set by hand ends the match with a preset, so the quality drop-down moves to Custom.
// qualityChoice keeps its old level, but custom overrides it when the name is written.
void UICustomOptions::OnShadowDistanceChange(engine::Slider* slider) {
    if (!slider) return;
    ShowDistance(shadowDistanceText.Get(), slider->Value());
    shadowDistanceChanged = true;
    custom = true;
    if (engine::Dropdown* quality = QualityDropdown.Get()) quality->SetValueWithoutNotify(CustomIndex());
}

// Returns early unless something was changed, so an Apply that touched only sound or keys writes
// no preset section.
void UICustomOptions::ApplyPresetChoices(bool Serialize) {
    bool changed = shadowDistanceChanged || qualityChoice.changed;
    for (const PresetRow& row : presetRows)
        changed = changed || (this->*row.choice).changed;
    if (!changed) return;
    // The whole set the menu shows is applied, so the live settings match what the player sees.
    Live& live = engine::QualitySettings::Active();
    ConfigHandler::SectionTable entries;
    const GraphicScriptable* presets = graphicSettings.Get();
    const int quality = qualityChoice.level;
    // A preset's name is written only while it still describes the levels. With four presets,
    // quality 2 writes the third name, or Custom if a level was since changed by hand.
    entries.emplace_back("Quality",
                         presets && quality >= 0 && quality < CustomIndex() && !custom
                             ? presets->qualityLevels[static_cast<std::size_t>(quality)].QualityName
                             : customName);
    for (const PresetRow& row : presetRows) {
        PresetChoice& choice = this->*row.choice;
        // The index becomes a level here: Antialiasing index 3 sets 8 samples and is stored as
        // "8".
        const int level = row.toLevel(ClampIndex(choice.level, row.lastIndex));
        row.set(live, level);
        entries.emplace_back(row.key, std::to_string(level));
        choice.changed = false;
    }
    if (engine::Slider* slider = ShadowDistanceSlider.Get()) live.shadowDistance = slider->Value();
    entries.emplace_back("ShadowDistance", fmt::format("{}", live.shadowDistance));
    qualityChoice.changed = false;
    shadowDistanceChanged = false;
    if (Serialize)
        if (ConfigHandler* config = configHandler.Get()) config->Serialize(presetSection, entries);
}

// Serves the quality drop-down and the nine rows, telling them apart by pointer. A preset fills
// the other widgets through CopyPreset; a single row changes just its own choice and turns the set
// into Custom. Nothing reaches the live settings until Apply.
void UICustomOptions::OnPresetDropdownChange(engine::Dropdown* dropdown) {
    if (!dropdown) return;
    if (dropdown == QualityDropdown.Get()) {
        const int chosen = dropdown->Value();
        const GraphicScriptable* presets = graphicSettings.Get();
        if (presets && chosen >= 0 && chosen < CustomIndex()) {
            CopyPreset(presets->qualityLevels[static_cast<std::size_t>(chosen)].QualityName);
            custom = false;
            qualityChoice = {chosen, true};
        } else {
            // "Custom" keeps the levels shown; it only stops naming a preset.
            if (!custom) qualityChoice = {chosen, true};
            custom = true;
        }
        return;
    }
    for (const PresetRow& row : presetRows) {
        if ((this->*row.dropdown).Get() != dropdown) continue;
        this->*row.choice = {ClampIndex(dropdown->Value(), row.lastIndex), true};
        // A level changed by hand no longer matches a preset.
        custom = true;
        if (engine::Dropdown* quality = QualityDropdown.Get()) quality->SetValueWithoutNotify(CustomIndex());
        return;
    }
}
