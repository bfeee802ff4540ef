#pragma once
// The save store's designer settings. The cipher key is designer data and never logged.
#include "engine/core/assets.h"

#include <string>

namespace Brackwell::JsonManager {
enum class FilePath { GameDataPath = 0, GameSavesPath = 1, DocumentsPath = 2 };
}

class SaveLoadScriptable : public engine::Asset {
public:
    bool enableEncryption = false;
    Brackwell::JsonManager::FilePath filePath = Brackwell::JsonManager::FilePath::GameSavesPath;
    std::string cipherKey;
};
