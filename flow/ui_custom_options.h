#pragma once
// The options menu: master volume and look sensitivity, four post effects, fullscreen and
// resolution, and the key-binding rows of the configuration object's InputController. It sits
// beside ConfigHandler and InputController, in the menu scene and on the play scene's game
// manager.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/render/post_process_volume.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

class ConfigHandler;
class GraphicScriptable;
class InputController;

class UICustomOptions : public engine::Behaviour {
public:
    engine::Handle<ConfigHandler> configHandler;
    engine::Handle<InputController> inputController;
    engine::Handle<GraphicScriptable> graphicSettings;
    engine::Handle<engine::PostProcessVolume> postProcess;
    // The duplicate-key dialog; its child 0 carries its text.
    engine::Handle<engine::GameObject> DuplicateInputGo;
    engine::Handle<engine::GameObject> ApplyButton;
    engine::Handle<engine::GameObject> BackButton;
    std::string RewriteKeycode;
    engine::Handle<engine::Slider> VolumeSlider;
    engine::Handle<engine::Slider> SensitivitySlider;
    engine::Handle<engine::Toggle> GrainToggle;
    engine::Handle<engine::Toggle> BloomToggle;
    engine::Handle<engine::Toggle> MotionBlurToggle;
    engine::Handle<engine::Toggle> AmbientOccToggle;
    engine::Handle<engine::Toggle> FullscreenToggle;
    engine::Handle<engine::Dropdown> ResolutionDropdown;
    std::vector<std::pair<int, int>> Resolutions;
    bool fullscreen = false;
    bool fullscreenChanged = false;
    int ResolutionLevel = 0;
    bool resChanged = false;
    bool isLoaded = false;

    // The graphics-preset widgets. Each drop-down records the chosen level and that it changed;
    // Apply hands the changed levels to the live quality settings and keeps them in the
    // configuration file's "GraphicPreset" section, read back at every start.
    struct PresetChoice {
        int level = 0;
        bool changed = false;
    };
    engine::Handle<engine::Dropdown> QualityDropdown;
    engine::Handle<engine::Dropdown> AntialiasingDropdown;
    engine::Handle<engine::Dropdown> AnisotropicDropdown;
    engine::Handle<engine::Dropdown> TextureQualityDropdown;
    engine::Handle<engine::Dropdown> SkinWeightsDropdown;
    engine::Handle<engine::Dropdown> VSyncDropdown;
    engine::Handle<engine::Dropdown> ShadowResolutionDropdown;
    engine::Handle<engine::Dropdown> ShadowQualityDropdown;
    engine::Handle<engine::Dropdown> ShadowCascadesDropdown;
    engine::Handle<engine::Dropdown> ShadowProjecionDropdown;
    engine::Handle<engine::Slider> ShadowDistanceSlider;
    engine::Handle<engine::Text> shadowDistanceText;
    bool custom = false;
    PresetChoice qualityChoice, antialiasingChoice, anisotropicChoice, textureQualityChoice,
        skinWeightsChoice, vSyncChoice, shadowResolutionChoice, shadowQualityChoice, shadowCascadesChoice,
        shadowProjectionChoice;

    void Awake() override;
    void Start() override;

    void ApplyAllSettings();
    void Rewrite();
    void BackRewrite();
    void OnFullscreenChange(engine::Toggle* toggle);
    void OnResolutionDropdownChange(engine::Dropdown* dropdown);
    // Bound to each graphics-preset drop-down: records its choice.
    void OnPresetDropdownChange(engine::Dropdown* dropdown);
    // The resolution drop-down's entries ("width" + "x" + "height"), the current size chosen
    // (the first entry when none matches).
    void FillResolutionDropdown();
    // The quality drop-down's entries: the presets' names, then "Custom".
    void FillQualityDropdown();
    // A named preset's values copied into the drop-downs and the shadow distance slider.
    void CopyPreset(const std::string& name);
    // Bound to the shadow distance slider: shows its value and records the change.
    void OnShadowDistanceChange(engine::Slider* slider);
    void UpdateOptions(bool Apply);
    void DeserializeSettings(bool Apply);
    void ApplyGeneral();
    void ApplyGraphic(bool Serialize);
    void ApplyControls();
    void SerializeGraphic();
    // The levels the player applied, put back over a quality level just applied: a level chosen
    // by hand outlasts the quality panel's presets. The stored preset's name, when there is one.
    static std::optional<std::string> ApplyStoredGraphicPreset();
    // A quality level made live, with the levels the player applied put back over it.
    static void ApplyQualityLevel(int level);

private:
    bool ready = false;
    // The toggles shown by the profile, then by the file's "Graphic" section where it has a key.
    void ReadProfileToggles();
    void ReadStoredToggles();
    bool shadowDistanceChanged = false;
    // The drop-downs and the slider showing the live settings.
    void ShowLiveLevels();
    // Each row's drop-down set to its index in `indices`, in the rows' order, and the slider to
    // `shadowDistance`; `changed` marks them as choices still to apply.
    void ShowLevels(const std::vector<int>& indices, float shadowDistance, bool changed);
    // The stored preset put into the live settings (in every scene, with or without the widgets).
    void ReadStoredPreset();
    void ApplyPresetChoices(bool Serialize);
    int CustomIndex() const;
};
