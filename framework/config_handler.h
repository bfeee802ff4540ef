#pragma once
// The configuration file's component: chooses the file, loads it when created and forwards the
// store's operations.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "framework/config_manager.h"
#include "framework/parser.h"

#include <string>
#include <vector>

class ConfigHandler : public engine::Behaviour {
public:
    using FilePath = Brackwell::Configuration::FilePath;
    using ConfigManager = Brackwell::Configuration::ConfigManager;
    using SectionTable = Brackwell::Configuration::SectionTable;

    std::string ConfigName = "GameConfig";
    FilePath savePath = FilePath::GameDataPath;
    bool showDebug = false;
    // The saving spinner's object; the canvas group on it follows spinnerAlpha.
    engine::Handle<engine::GameObject> Spinner;
    // The file did not exist when the component was created.
    bool Error = false;
    float spinnerAlpha = 0;

    void Awake() override;

    const std::string* Deserialize(const std::string& Section, const std::string& Key) const {
        return ConfigManager::Deserialize(Section, Key);
    }
    // T's default when the entry is missing; an error when its text is not a T.
    template <typename T>
    engine::Result<T> Deserialize(const std::string& Section, const std::string& Key) const {
        const std::string* value = ConfigManager::Deserialize(Section, Key);
        if (!value) return T{};
        return Brackwell::Helpers::Parser::Convert<T>(*value);
    }
    const SectionTable* DeserializeSection(const std::string& Section) const {
        return ConfigManager::DeserializeSection(Section);
    }
    void Serialize(const std::string& Section, const std::string& Key, const std::string& Value) {
        ConfigManager::Serialize(Section, Key, Value);
    }
    void Serialize(const std::string& Section, const SectionTable& keyValuePair) {
        ConfigManager::Serialize(Section, keyValuePair);
    }
    bool ContainsSection(const std::string& Section) const { return ConfigManager::ContainsSection(Section); }
    bool ContainsSectionKey(const std::string& Section, const std::string& Key) const {
        return ConfigManager::ContainsSection(Section) && ConfigManager::ContainsSectionKey(Section, Key);
    }
    void RemoveSectionKey(const std::string& Section, const std::string& Key) {
        ConfigManager::RemoveSectionKey(Section, Key);
    }
    void RemoveSection(const std::string& Section) { ConfigManager::RemoveSection(Section); }
    std::vector<std::string> RetainSectionKeys(const std::string& Section,
                                               const std::vector<std::string>& Keys) {
        return ConfigManager::RetainSectionKeys(Section, Keys);
    }
    bool ExistFile(const std::string& file) const { return ConfigManager::ExistFile(file); }
    // Empty for an index outside the key list.
    std::string GetKey(int index) const;
    int GetKeysCount() const { return static_cast<int>(ConfigManager::ConfigKeysCache.size()); }
    int GetKeysSectionCount(const std::string& Section) const {
        return ConfigManager::GetSectionKeys(Section);
    }
    void ShowSpinner(float timeSpinning);

private:
    engine::Routine SpinnerRoutine(float timeSpinning);
    void ApplySpinnerAlpha();
};
