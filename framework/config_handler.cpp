/*
 * Picks the configuration file at startup, has the shared ConfigManager table filled from it, and
 * fades a spinner object in and out. An object that also carries Vrex_GameManager takes the file
 * name from the stored setting "GameConfig" when there is an acceptable one; otherwise the handler
 * writes its own ConfigName there, so the setting hands the choice on. The table is static in
 * ConfigManager, so loaded values are shared across handlers. The fade runs as a coroutine that
 * steps spinnerAlpha once per frame.
 */
#include "framework/config_handler.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/canvas_group.h"
#include "framework/vrex_game_manager.h"

void ConfigHandler::Awake() {
    // The folder comes first: the name check, SetFilename and ExistFile below build on folderPath.
    ConfigManager::SetFilePath(savePath);
    ConfigManager::enableDebug = showDebug;
    if (GetComponent<Vrex_GameManager>()) {
        if (engine::StoredSettings::HasKey("GameConfig")) {
            std::string stored = engine::StoredSettings::GetString("GameConfig");
            // A stored name reaches the file system: only a bare name inside the folder is taken.
            if (engine::Files::ResolveInside(ConfigManager::folderPath, stored))
                ConfigName = stored;
            else
                engine::Log::Error("Config Error: the stored configuration name \"" + stored +
                                   "\" is not a plain file name; " + ConfigName + " is used");
        }
        ConfigManager::SetFilename(ConfigName);
        // SetFilename reads the file but does not create it, so this test still tells whether it
        // was there.
        if (!ExistFile(ConfigName)) {
            engine::Log::Error("Config Error: " + ConfigName + " does not exist in the Data folder!");
            Error = true;
        }
    } else {
        ConfigManager::SetFilename(ConfigName);
        engine::StoredSettings::SetString("GameConfig", ConfigName);
        if (!ExistFile(ConfigName)) {
            engine::Log::Warning("<color=yellow>Config Warning: " + ConfigName +
                                 " does not exist in the Data folder! Config will be created "
                                 "automatically.</color>");
            Error = true;
        }
    }
}

std::string ConfigHandler::GetKey(int index) const {
    // ReadFromText appends a key for each entry it accepts, so a key read twice is listed twice.
    const auto& keys = ConfigManager::ConfigKeysCache;
    if (index < 0 || index >= static_cast<int>(keys.size())) return {};
    return keys[index];
}

void ConfigHandler::ShowSpinner(float timeSpinning) {
    if (Spinner) StartCoroutine(SpinnerRoutine(timeSpinning));
}

void ConfigHandler::ApplySpinnerAlpha() {
    if (auto* spinner = Spinner.Get())
        if (auto* group = spinner->GetComponent<engine::CanvasGroup>()) group->alpha = spinnerAlpha;
}

engine::Routine ConfigHandler::SpinnerRoutine(float timeSpinning) {
    // Alpha per second: climbing from 0 past 0.9 takes about 0.3 s, after which alpha is set to
    // exactly 1.
    constexpr float speed = 3;
    // The handle is resolved again at each use, since the object may be gone after a wait.
    if (auto* spinner = Spinner.Get()) spinner->SetActive(true);
    while (spinnerAlpha <= 0.9f) {
        spinnerAlpha += engine::Time::DeltaTime() * speed;
        ApplySpinnerAlpha();
        co_await engine::WaitForNextFrame{};
    }
    spinnerAlpha = 1;
    ApplySpinnerAlpha();
    co_await engine::WaitForSeconds(timeSpinning);
    while (spinnerAlpha >= 0.1f) {
        spinnerAlpha -= engine::Time::DeltaTime() * speed;
        ApplySpinnerAlpha();
        co_await engine::WaitForNextFrame{};
    }
    spinnerAlpha = 0;
    ApplySpinnerAlpha();
    if (auto* spinner = Spinner.Get()) spinner->SetActive(false);
}

// Evaluated during static initialisation for its side effect, which gives the enum values their
// names in reflection.
[[maybe_unused]] static const bool configFolders = engine::RegisterEnum<Brackwell::Configuration::FilePath>({
    {"GameDataPath", Brackwell::Configuration::FilePath::GameDataPath},
    {"DocumentsPath", Brackwell::Configuration::FilePath::DocumentsPath},
});

VREX_REFLECT(ConfigHandler) {
    t.Base<engine::Behaviour>();
    t.Field("ConfigName", &ConfigHandler::ConfigName);
    t.Field("savePath", &ConfigHandler::savePath);
    t.Field("showDebug", &ConfigHandler::showDebug);
    t.Field("Spinner", &ConfigHandler::Spinner);
    t.Field("Error", &ConfigHandler::Error);
    t.Method("ShowSpinner", &ConfigHandler::ShowSpinner);
}
