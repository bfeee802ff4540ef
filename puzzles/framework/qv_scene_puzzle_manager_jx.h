#pragma once
// The scene's puzzle record: every saved object's record joined, each followed by ":", kept
// per slot and scene in a file or in a stored setting.

#include "engine/core/behaviour.h"
#include "engine/input/key_code.h"
#include "puzzles/framework/call_methods_jx.h"
#include "puzzles/framework/editor_methods_list_jx.h"

#include <string>
#include <string_view>
#include <vector>

class SaveData_Jx;

class Qv_ScenePuzzleManager_Jx : public engine::Behaviour {
public:
    struct DataClass {
        std::string data;
    };

    MethodsListEntries methodsList;
    CallMethods_Jx callMethods;
    bool b_Auto = true;
    std::vector<engine::Handle<SaveData_Jx>> listOfPuzzles;
    bool b_DeletePuzzleSaveForThisScene = false;
    int currentSelectedSlot = 0;
    std::string sNameOfTheSave = "Puzzles_";
    bool b_InputsForTest = false;
    engine::KeyCode saveKey = engine::KeyCode::B;
    engine::KeyCode loadKey = engine::KeyCode::N;
    bool b_InitDone = false;
    bool saveProcessOff = true;
    std::vector<bool> listState;

    void SaveAllPuzzles();
    void F_Save_SlotInformation(bool b_createNewData);
    void saveDAT(const std::string& s_ObjectsDatas);
    std::string LoadDAT();
    engine::Routine I_PuzzlesInitialisation();
    bool Bool_PuzzlesInitialisation();
    bool Bool_CheckIfAllPuzzlesInitialized();
    bool bool_returnSaveProcessState();
    bool bool_changeLockStateLock();
    bool bool_changeLockStateConfined();
    bool bool_PausePuzzle();
    bool bool_UnPausePuzzle();
    engine::Routine I_WaitTheEndOfSaveProcess();

    // The record key: slot, "_", name, build index.
    std::string Key() const;
    // The file of the file form; empty (logged) when the name is not a bare file name.
    std::string FilePath() const;
    bool UsesStoredSettings() const;

    // Readers of outside input. The file's text gives its record, or "" (logged) when it is
    // not the expected JSON object; a record gives one field per entry, "" for each missing one.
    static std::string ParseFileRecord(std::string_view text, const std::string& origin);
    static std::vector<std::string> SplitSceneRecord(const std::string& record, std::size_t entries,
                                                     std::size_t& fieldCount);

    void Start() override;
    void Update() override;
};
