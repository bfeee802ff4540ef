#pragma once
// Saves and restores the state of a play scene: a full save into a new slot file when the level
// asks for one, the player's carried state into the between-scene file at a scene change, and
// at the scene's start the restore that the stored hand-off asks for.
#include "engine/core/game_object.h"
#include "engine/core/routine.h"
#include "framework/save_load_scriptable.h"
#include "framework/saveable_data_pair.h"
#include "framework/singleton.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class UIFadePanel;
class ItemSwitcher;
class Inventory;
class ObjectiveManager;

class SaveGameHandler : public Singleton<SaveGameHandler> {
public:
    engine::Handle<SaveLoadScriptable> SaveLoadSettings;
    bool dataBetweenScenes = false;
    engine::Handle<UIFadePanel> fadeControl;
    std::vector<SaveableDataPair> saveableDataPairs;
    engine::Handle<ItemSwitcher> switcher;
    engine::Handle<Inventory> inventory;
    engine::Handle<ObjectiveManager> objectives;
    engine::Handle<engine::GameObject> player;
    std::string lastSave;
    // The latest write failed (the old file is kept); a scene change waiting on it stays put.
    bool lastWriteFailed = false;

    static constexpr const char* nextSceneFile = "_NextSceneData.sav";

    void Start() override;

    // true: a full save into a new slot file; false: the between-scene file.
    void SaveGame(bool allData);
    void SaveNextSceneData(const std::string& scene);
    // Restores from the text that the store read last.
    void LoadSavedSceneData(bool allData);
    void DeleteNextLvlData();

    // A write is running or waiting for its turn; a scene change waits until it is done.
    bool IsSaving() const { return turns->writing || turns->waiting > 0; }
    // The "LoadState" a retry of this scene stores: the last slot file when there is one, else
    // the between-scene file this scene started from, so a retry keeps what was carried in.
    int RetryLoadState() const;

    // The member name of a field of an Attribute block.
    static std::string GetAttributeKey(const engine::TypeInfo& type, const engine::FieldInfo& field);
    // A missing value leaves the field as it is; a value that does not fit is logged.
    static void SetValue(engine::Component& instance, const engine::FieldInfo& field,
                         const engine::Json* value);

    // The path of the between-scene file, and the slot file name a new slot save takes.
    static std::string NextScenePath();
    static std::string NextSlotName(const std::string& folder);
    // The number of a slot file's name ("Save" + a decimal number + ".sav"), or nothing.
    static std::optional<int> SlotNumber(std::string_view name);

private:
    void UseSettings();
    void ResolvePairInstances();
    bool InstancesMissing() const;
    void LoadNextSceneState();
    void LoadSlotState();

    engine::Json PlayerBlock(bool allData) const;
    engine::Json SwitcherBlock() const;
    engine::Json InventoryBlock() const;
    engine::Json ObjectivesBlock() const;
    void AddPairBlocks();
    void Restore(const engine::Json& root, bool allData);
    void RestorePlayer(const engine::Json& root, bool allData);
    void RestoreObjectives(const engine::Json& root);
    void RestorePairs(const engine::Json& root);
    void RestorePair(const SaveableDataPair& pair, const engine::Json& block);

    engine::Routine SaveRoutine(bool allData);
    engine::Routine SerializeSaveData(bool betweenScenes);

    // Shared with the save routines, which may outlive the handler when its scene goes.
    struct Turns {
        bool writing = false;
        int waiting = 0;
    };
    std::shared_ptr<Turns> turns = std::make_shared<Turns>();
};
