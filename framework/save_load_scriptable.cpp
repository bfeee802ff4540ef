/*
 * Makes the save settings reachable by name through the engine's reflection: the three folder
 * choices as enum names, then the asset's encryption switch, folder and key as fields.
 */
#include "framework/save_load_scriptable.h"

#include "engine/core/reflect.h"

[[maybe_unused]] static const bool saveFolders = engine::RegisterEnum<Brackwell::JsonManager::FilePath>({
    {"GameDataPath", Brackwell::JsonManager::FilePath::GameDataPath},
    {"GameSavesPath", Brackwell::JsonManager::FilePath::GameSavesPath},
    {"DocumentsPath", Brackwell::JsonManager::FilePath::DocumentsPath},
});

VREX_REFLECT(SaveLoadScriptable) {
    t.Field("enableEncryption", &SaveLoadScriptable::enableEncryption);
    t.Field("filePath", &SaveLoadScriptable::filePath);
    t.Field("cipherKey", &SaveLoadScriptable::cipherKey);
}
