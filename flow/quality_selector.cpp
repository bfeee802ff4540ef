#include "flow/quality_selector.h"

#include "engine/core/reflect.h"
#include "engine/storage/stored_settings.h"

int QualitySelector::QualityLevel() {
    QualitySelector* selector = instance.Get();
    return engine::StoredSettings::GetInt("qualityLevel", selector ? selector->defaultQualityLevel : 0);
}

void QualitySelector::SetQualityLevel(int level) {
    engine::StoredSettings::SetInt("qualityLevel", level);
}

VREX_REFLECT(QualitySelector) {
    t.Base<engine::Behaviour>();
    t.Field("defaultQualityLevel", &QualitySelector::defaultQualityLevel);
}
