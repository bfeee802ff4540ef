/*
 * TryLoadScene starts Wait, which raises the panel, pauses and only then begins the asynchronous
 * load, so the panel is up before loading starts. SetPrefs is independent of that path.
 */
#include "flow/load_scene.h"

#include "engine/core/reflect.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/storage/stored_settings.h"
#include "flow/ads_manager.h"
#include "framework/constants.h"

VREX_REFLECT(LoadScene) {
    t.Base<engine::Behaviour>();
    t.Field("SceneLoadTime", &LoadScene::SceneLoadTime);
    t.Field("SceneName", &LoadScene::SceneName);
    t.Field("LoadingPanel", &LoadScene::LoadingPanel);
    t.Method("TryLoadScene", &LoadScene::TryLoadScene);
    t.Method("SetPrefs", &LoadScene::SetPrefs);
    t.Routine("Wait", &LoadScene::Wait);
}

engine::Routine LoadScene::Wait() {
    if (engine::GameObject* panel = LoadingPanel.Get()) panel->SetActive(true);
    co_await engine::WaitForSeconds(static_cast<float>(SceneLoadTime));
    engine::SceneManager::LoadSceneAsync(SceneName);
}

void LoadScene::TryLoadScene() {
    StartCoroutine(Wait());
}

void LoadScene::SetPrefs(const std::string& str) {
    engine::StoredSettings::SetInt(str, 1);
    // The flag is stored even without an AdsManager; only the event needs one. Act index 0 with
    // the flag "Door" is reported as "Act_1_Door".
    if (AdsManager::Instance())
        AdsManager::LogEvent("Act_" + std::to_string(Constants::CurrentActPlaying() + 1) + "_" + str);
}
