/*
 * Keeps the menu's choice under the same stored key the play panel reads, so a level picked here
 * is the one a non-custom play scene starts with. Awake passes the stored level through
 * SetQualityLevel, which marks a button and then calls the static setter to store and apply it.
 * Sound is left to the BackgroundSound functions shared with the play panel.
 */
#include "flow/quality_selector_menu.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/render/quality_settings.h"
#include "engine/storage/stored_settings.h"
#include "flow/quality_selector.h"
#include "flow/ui_custom_options.h"

#include <string>

VREX_REFLECT(QualitySelectorMenu) {
    t.Base<engine::Behaviour>();
    t.Field("_uncheck", &QualitySelectorMenu::_uncheck);
    t.Field("_check", &QualitySelectorMenu::_check);
    t.Field("button1", &QualitySelectorMenu::button1);
    t.Field("button2", &QualitySelectorMenu::button2);
    t.Field("button3", &QualitySelectorMenu::button3);
    t.Field("soundOffImage", &QualitySelectorMenu::soundOffImage);
    t.Field("soundOnImage", &QualitySelectorMenu::soundOnImage);
    t.Field("soundBtn", &QualitySelectorMenu::soundBtn);
    t.Method("SetQualityLevel", &QualitySelectorMenu::SetQualityLevel);
    t.Method("ChangeBGSound", &QualitySelectorMenu::ChangeBGSound);
}

namespace {
std::string PresetNames() {
    std::string names;
    // The separator is added only once names holds something, so the list has no leading comma and
    // is empty without presets.
    for (const std::string& name : engine::QualitySettings::Names())
        names += (names.empty() ? "" : ", ") + name;
    return names;
}
} // namespace

int QualitySelectorMenu::QualityLevel() {
    // Falls back to this class's own default, separate from the play panel's. Both are 1; keep
    // them equal, or with nothing stored the level would depend on which panel wakes first.
    return engine::StoredSettings::GetInt("qualityLevel", defualtQualityLevel);
}

void QualitySelectorMenu::QualityLevel(int level) {
    engine::Log::Info("Quality before: " + std::to_string(engine::QualitySettings::GetQualityLevel()) + " (" +
                      PresetNames() + ")");
    engine::StoredSettings::SetInt("qualityLevel", level);
    UICustomOptions::ApplyQualityLevel(QualityLevel());
    engine::Log::Info("Quality after: " + std::to_string(engine::QualitySettings::GetQualityLevel()));
}

void QualitySelectorMenu::Awake() {
    SetQualityLevel(QualityLevel());
    BackgroundSound::Apply(soundOnImage.Get(), soundOffImage.Get());
}

void QualitySelectorMenu::SetQualityLevel(int qualityLevel) {
    for (auto* button : {button1.Get(), button2.Get(), button3.Get()})
        if (button) button->SetSprite(_uncheck.Get());
    engine::Log::Info("Quality level " + std::to_string(qualityLevel));
    // A level outside 0 to 2 gives null, so all three buttons stay unchecked, but the level is
    // still stored and applied.
    engine::Handle<engine::Image>* checked = qualityLevel == 2   ? &button3
                                             : qualityLevel == 1 ? &button2
                                             : qualityLevel == 0 ? &button1
                                                                 : nullptr;
    if (checked)
        if (auto* image = checked->Get()) image->SetSprite(_check.Get());
    QualityLevel(qualityLevel);
}

void QualitySelectorMenu::ChangeBGSound() {
    BackgroundSound::Toggle(soundOnImage.Get(), soundOffImage.Get());
}
