#include "flow/load_scene.h"

#include "engine/core/reflect.h"
#include "engine/storage/stored_settings.h"
#include "flow/ads_manager.h"
#include "framework/constants.h"

VREX_REFLECT(LoadScene) {
    t.Base<engine::Behaviour>();
    t.Method("SetPrefs", &LoadScene::SetPrefs);
}

void LoadScene::SetPrefs(const std::string& key) {
    engine::StoredSettings::SetInt(key, 1);
    if (AdsManager::Instance())
        AdsManager::LogEvent("Act_" + std::to_string(Constants::CurrentActPlaying() + 1) + "_" + key);
}
