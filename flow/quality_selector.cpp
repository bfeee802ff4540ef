/*
 * Loads, applies and saves the quality level and the sound switch for a play scene. Awake takes
 * one of two paths: a custom scene sends its fixed index through CustomSetQualityLevel, otherwise
 * the stored level goes through SetQualityLevel, which also writes it back. Both paths clear the
 * three button images, mark one, set the fog and hand the level to UICustomOptions. The sound
 * functions take the icons as arguments and keep their state in the store, so they need no
 * selector instance.
 */
#include "flow/quality_selector.h"

#include "engine/audio/audio_listener.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/render/full_screen_effect.h"
#include "engine/render/quality_settings.h"
#include "engine/storage/stored_settings.h"
#include "flow/distance_draw_by_layer.h"
#include "flow/ui_custom_options.h"
#include "framework/constants.h"

#include <string>

VREX_REFLECT(QualitySelector) {
    t.Base<engine::Behaviour>();
    t.Field("cam", &QualitySelector::cam);
    t.Field("_uncheck", &QualitySelector::_uncheck);
    t.Field("_check", &QualitySelector::_check);
    t.Field("button1", &QualitySelector::button1);
    t.Field("button2", &QualitySelector::button2);
    t.Field("button3", &QualitySelector::button3);
    t.Field("directionalLight", &QualitySelector::directionalLight);
    t.Field("soundBtn", &QualitySelector::soundBtn);
    t.Field("distanceDrawer", &QualitySelector::distanceDrawer);
    t.Field("soundOffImage", &QualitySelector::soundOffImage);
    t.Field("soundOnImage", &QualitySelector::soundOnImage);
    t.Field("isCustomSetting", &QualitySelector::isCustomSetting);
    t.Field("customSettingIndex", &QualitySelector::customSettingIndex);
    t.Method("SetQualityLevel", &QualitySelector::SetQualityLevel);
    t.Method("CustomSetQualityLevel", &QualitySelector::CustomSetQualityLevel);
    t.Method("ChangeBGSound", &QualitySelector::ChangeBGSound);
}

namespace {
constexpr const char* qualityKey = "qualityLevel";
constexpr const char* soundKey = "BGSound";

void Show(engine::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// The camera's glow pass: the full-screen effect on it whose material is a glow.
engine::FullScreenEffect* Glow(engine::Camera* camera) {
    if (!camera) return nullptr;
    // The first match in component order wins; a null camera, an empty material or no match ends
    // in null, which the caller tests.
    for (auto* effect : camera->gameObject().GetComponents<engine::FullScreenEffect>()) {
        const engine::Material* material = effect->material.Get();
        if (material && material->Name().find("Glow") != std::string::npos) return effect;
    }
    return nullptr;
}
} // namespace

namespace BackgroundSound {
void Apply(engine::GameObject* soundOnImage, engine::GameObject* soundOffImage) {
    const int stored = engine::StoredSettings::GetInt(soundKey, 1);
    if (stored != 0 && stored != 1) return;
    // Pause is the inverse of the switch: stored 0 pauses the listener and shows the off icon,
    // while 1 or a missing key does the opposite.
    engine::AudioListener::pause = stored == 0;
    Show(soundOnImage, stored == 1);
    Show(soundOffImage, stored == 0);
}

void Toggle(engine::GameObject* soundOnImage, engine::GameObject* soundOffImage) {
    const int stored = engine::StoredSettings::GetInt(soundKey, 1);
    if (stored != 0 && stored != 1) return;
    // Store first, since Apply reads the value again: 1 becomes 0, then Apply sees 0 and pauses.
    engine::StoredSettings::SetInt(soundKey, stored == 1 ? 0 : 1);
    Apply(soundOnImage, soundOffImage);
}
} // namespace BackgroundSound

int QualitySelector::QualityLevel() {
    return engine::StoredSettings::GetInt(qualityKey, defualtQualityLevel);
}

void QualitySelector::QualityLevel(int level) {
    engine::StoredSettings::SetInt(qualityKey, level);
    UICustomOptions::ApplyQualityLevel(level);
}

void QualitySelector::Awake() {
    Constants::SetPlayedGameOnce(true);
    // A custom scene leaves the player's stored level untouched; the other branch stores what it
    // read, so a first run writes the default 1.
    if (isCustomSetting)
        CustomSetQualityLevel(customSettingIndex);
    else
        SetQualityLevel(QualityLevel());
    BackgroundSound::Apply(soundOnImage.Get(), soundOffImage.Get());
}

void QualitySelector::UncheckAll() {
    for (auto* button : {button1.Get(), button2.Get(), button3.Get()})
        if (button) button->SetSprite(_uncheck.Get());
}

void QualitySelector::Check(engine::Handle<engine::Image>& button) {
    if (auto* image = button.Get()) image->SetSprite(_check.Get());
}

void QualitySelector::SetQualityLevel(int qualityLevel) {
    UncheckAll();
    struct Row {
        engine::Handle<engine::Image>* button;
        float fog;
        bool glow;
    };
    const Row rows[] = {{&button1, 0.01f, false}, {&button2, 0.015f, false}, {&button3, 0.02f, true}};
    // Levels index the rows from 0: level 2 marks button3, sets fog 0.02 and turns the glow on.
    // Any other number leaves fog and glow as they were and no button marked, yet is still stored
    // and applied below.
    if (qualityLevel >= 0 && qualityLevel <= 2) {
        const Row& row = rows[qualityLevel];
        Check(*row.button);
        engine::RenderSettings::SetFogDensity(row.fog);
        if (auto* glow = Glow(cam.Get())) glow->SetEnabled(row.glow);
    }
    engine::Log::Info("Quality level " + std::to_string(qualityLevel));
    QualityLevel(qualityLevel);
}

void QualitySelector::CustomSetQualityLevel(int qualityLevel) {
    UncheckAll();
    struct Row {
        engine::Handle<engine::Image>* button;
        float second, third, fog;
    };
    const Row rows[] = {{&button1, 30, 120, 0.01f}, {&button2, 17, 80, 0.015f}, {&button3, 15, 50, 0.02f}};
    // Custom levels count from 1, so 2 takes rows[1]: button2, distances 17 and 80, fog 0.015. The
    // unshifted number goes to ApplyQualityLevel at the end.
    if (qualityLevel >= 1 && qualityLevel <= 3) {
        const Row& row = rows[qualityLevel - 1];
        Check(*row.button);
        DistanceDrawByLayer* drawer = distanceDrawer.Get();
        // Indexes 1 and 2 are written, hence at least three rows; row 0 keeps its own distance.
        // The fog is set either way.
        if (drawer && drawer->cullingLayerInfo.size() >= 3) {
            drawer->cullingLayerInfo[1].distance = row.second;
            drawer->cullingLayerInfo[2].distance = row.third;
        } else {
            engine::Log::Error(
                "[Quality] custom levels need a draw-distance table of at least three rows in " + Name() +
                "; the distances are left as they are");
        }
        engine::RenderSettings::SetFogDensity(row.fog);
    }
    engine::Log::Info("Quality level " + std::to_string(qualityLevel));
    UICustomOptions::ApplyQualityLevel(qualityLevel);
}

void QualitySelector::ChangeBGSound() {
    BackgroundSound::Toggle(soundOnImage.Get(), soundOffImage.Get());
}
