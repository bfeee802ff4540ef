#include "flow/ui_customization.h"

#include "engine/core/reflect.h"
#include "engine/storage/stored_settings.h"

void UICustomization::SaveData() {
    engine::StoredSettings::SetInt("IsPositionChanged", 1);
}

VREX_REFLECT(UICustomization) {
    t.Base<engine::Behaviour>();
    t.Method("SaveData", &UICustomization::SaveData);
}
