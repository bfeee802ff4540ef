#pragma once
// The menu's saves: a new game, Continue, and the list of slot files to load or delete. Its
// buttons write the stored hand-off that the next play scene restores from.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>
#include <vector>

namespace engine {
class Button;
class Text;
} // namespace engine
class SaveLoadScriptable;
class SavedGame;

class LoadManager : public engine::Behaviour {
public:
    static constexpr const char* LOAD_STATE = "LoadState";
    static constexpr const char* LOAD_LEVEL_NAME = "LevelToLoad";
    static constexpr const char* LOAD_SAVE_NAME = "LoadSaveName";

    engine::Handle<SaveLoadScriptable> SaveLoadSettings;
    engine::Handle<engine::GameObject> SavedGameTemplate;
    engine::Handle<engine::GameObject> SavedGameContent;
    engine::Handle<engine::Text> EmptyText;
    engine::Handle<engine::Button> continueButton;
    engine::Handle<engine::Button> loadButton;
    engine::Handle<engine::Button> deleteButton;
    std::string filepath;
    std::vector<std::string> fi;
    std::string di;
    std::string lastSave;
    bool isSaveGame = false;
    std::vector<engine::Handle<engine::GameObject>> saveCache;
    engine::Handle<SavedGame> selectedSave;

    void Start() override;
    void Update() override;

    void NewGame(const std::string& scene);
    void LoadGame(const std::string& scene);
    void SelectScene(const std::string& scene);
    void Continue();
    void Load();
    void Delete();
    void Deselect();
    void Quit();

    void LoadSaves();
    void InitializeContinue();
    // The selection poll, run by the menu every frame.
    void update();
    void SelectSave(engine::GameObject& row);

private:
    void AddRow(const std::string& file);
    void StackRows();
    static constexpr float rowGap = 10;
    void SetInteractable(engine::Handle<engine::Button>& button, bool on);
};
