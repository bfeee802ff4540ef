/*
 * Keeps the states of a scene's puzzles as one colon-separated string in the stored settings, with
 * one field per entry of listOfPuzzles. Saving joins what each entry's R_SaveData returns; loading
 * waits for the end of the frame, splits the string and hands each field to the entry at the same
 * index through LoadData. Position is the only link between a field and its puzzle, so the list
 * must keep its order between a save and a load.
 */
#include "puzzles/framework/qv_init_puzzles_jx.h"

#include "engine/core/reflect.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/storage/stored_settings.h"
#include "puzzles/framework/canvas_d_jx.h"
#include "puzzles/framework/qv_scene_puzzle_manager_jx.h"
#include "puzzles/framework/save_data_jx.h"

using engine::StoredSettings;
using P = Qv_InitPuzzles_jx;

VREX_REFLECT(Qv_InitPuzzles_jx) {
    t.Base<engine::Behaviour>();
    t.Field("listOfPuzzles", &P::listOfPuzzles);
    t.Field("b_AutoLoad", &P::b_AutoLoad);
    t.Field("b_DeletePuzzleSaveForThisScene", &P::b_DeletePuzzleSaveForThisScene);
    t.Field("sNameOfTheSave", &P::sNameOfTheSave);
    t.Field("b_InputsForTest", &P::b_InputsForTest);
    t.Field("saveKey", &P::saveKey);
    t.Field("loadKey", &P::loadKey);
    t.Field("b_InitDone", &P::b_InitDone);
    t.Method("SaveAllPuzzles", &P::SaveAllPuzzles);
    t.Method("Bool_PuzzlesInitialisation", &P::Bool_PuzzlesInitialisation);
    t.Method("Bool_CheckIfAllPuzzlesInitialized", &P::Bool_CheckIfAllPuzzlesInitialized);
    t.Routine("I_PuzzlesInitialisation", &P::I_PuzzlesInitialisation);
}

// With the default name and build index 3 the key is Puzzles_3, so a scene that moves in the build
// order reads another record.
std::string P::Key() const {
    return sNameOfTheSave + std::to_string(engine::SceneManager::GetActiveScene().BuildIndex());
}

void P::Start() {
    // The delete comes before the load, which then finds no key and writes a blank record.
    if (b_DeletePuzzleSaveForThisScene && StoredSettings::HasKey(Key())) StoredSettings::DeleteKey(Key());
    if (b_AutoLoad) StartCoroutine(I_PuzzlesInitialisation());
}

void P::Update() {
    if (!b_InputsForTest || !CanvasD_Jx::DeveloperAidsOn()) return;
    if (engine::Input::GetKeyDown(saveKey)) SaveAllPuzzles();
    if (engine::Input::GetKeyDown(loadKey)) StartCoroutine(I_PuzzlesInitialisation());
}

void P::SaveAllPuzzles() {
    std::string record;
    for (auto& entry : listOfPuzzles) {
        if (SaveData_Jx* hook = entry.Get()) record += hook->R_SaveData();
        // The colon is added for an empty entry too, so later fields keep their index: states A,
        // none, C give A::C:.
        record += ":";
    }
    StoredSettings::SetString(Key(), record);
    engine::Log::Info("Save:" + record);
}

engine::Routine P::I_PuzzlesInitialisation() {
    b_InitDone = false;
    co_await engine::WaitForEndOfFrame();
    std::string record;
    if (StoredSettings::HasKey(Key())) {
        record = StoredSettings::GetString(Key());
    } else {
        // Three entries give three colons, the same text a save writes when every state is empty.
        record = std::string(listOfPuzzles.size(), ':');
        StoredSettings::SetString(Key(), record);
    }
    std::size_t present = 0;
    auto fields = Qv_ScenePuzzleManager_Jx::SplitSceneRecord(record, listOfPuzzles.size(), present);
    // Unlike the newer manager, every entry must be set; an empty one is reported, not followed.
    for (std::size_t i = 0; i < listOfPuzzles.size(); ++i) {
        if (SaveData_Jx* hook = listOfPuzzles[i].Get())
            hook->LoadData(fields[i]);
        else
            engine::Log::ErrorF("Puzzle records: entry {} of the list is empty", i);
    }
    engine::Log::Info("Load Done");
    b_InitDone = true;
}

bool P::Bool_PuzzlesInitialisation() {
    // True only says that the load was started; its end is read from
    // Bool_CheckIfAllPuzzlesInitialized.
    StartCoroutine(I_PuzzlesInitialisation());
    return true;
}

bool P::Bool_CheckIfAllPuzzlesInitialized() {
    return b_InitDone;
}
