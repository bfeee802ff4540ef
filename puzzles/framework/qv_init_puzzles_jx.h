/*
 * Declares a component that saves and restores the puzzles of one scene, with optional loading at
 * start and test keys for doing both by hand.
 */
#pragma once
// The older scene record manager: stored settings only, its key without a slot.

#include "engine/core/behaviour.h"
#include "engine/input/key_code.h"

#include <string>
#include <vector>

class SaveData_Jx;

class Qv_InitPuzzles_jx : public engine::Behaviour {
public:
    std::vector<engine::Handle<SaveData_Jx>> listOfPuzzles;
    bool b_AutoLoad = true;
    bool b_DeletePuzzleSaveForThisScene = false;
    std::string sNameOfTheSave = "Puzzles_";
    bool b_InputsForTest = false;
    engine::KeyCode saveKey = engine::KeyCode::B;
    engine::KeyCode loadKey = engine::KeyCode::N;
    // Goes false when a load begins and true once the whole list has been walked, empty entries
    // included.
    bool b_InitDone = false;

    void SaveAllPuzzles();
    engine::Routine I_PuzzlesInitialisation();
    bool Bool_PuzzlesInitialisation();
    bool Bool_CheckIfAllPuzzlesInitialized();
    std::string Key() const;

    void Start() override;
    void Update() override;
};
