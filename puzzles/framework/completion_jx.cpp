/*
 * Keeps the solved count in stored settings under completionName and reads it back for each use,
 * so the component holds no copy that could go stale. Qv_Completion raises the count and hands
 * over to InitComplettion, which saves the records, refreshes the text and tests for the end.
 */
#include "puzzles/framework/completion_jx.h"

#include "engine/core/reflect.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/text.h"
#include "puzzles/framework/menu_in_game_jx.h"
#include "puzzles/framework/qv_scene_puzzle_manager_jx.h"

using engine::StoredSettings;
using P = Completion_Jx;

VREX_REFLECT(Completion_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("txtCompetion", &P::txtCompetion);
    t.Field("puzzleTotal", &P::puzzleTotal);
    t.Field("completionName", &P::completionName);
    t.Field("scenePuzzleManager", &P::scenePuzzleManager);
    t.Field("menuInGame", &P::menuInGame);
    t.Method("Qv_Completion", &P::Qv_Completion);
    t.Method("InitComplettion", &P::InitComplettion);
    t.Method("Bool_InitCompletion", &P::Bool_InitCompletion);
    t.Method("Bool_Qv_FirstTimeInitComplettion", &P::Bool_Qv_FirstTimeInitComplettion);
    t.Method("Qv_CheckIfAllPuzzleComplete", &P::Qv_CheckIfAllPuzzleComplete);
    t.Method("Bool_Qv_CheckIfAllPuzzleComplete", &P::Bool_Qv_CheckIfAllPuzzleComplete);
    t.Method("Qv_ResetDemo", &P::Qv_ResetDemo);
}

void P::Qv_Completion() {
    // A missing setting reads as 0, so the first solve stores 1. The new count must be stored
    // before InitComplettion, because the text and the end test both read the setting.
    StoredSettings::SetInt(completionName, StoredSettings::GetInt(completionName, 0) + 1);
    InitComplettion();
}

void P::ShowCount() {
    if (engine::Text* text = txtCompetion.Get())
        text->SetText("Completion: " + std::to_string(StoredSettings::GetInt(completionName, 0)) + "/" +
                      std::to_string(puzzleTotal));
}

void P::InitComplettion() {
    if (Qv_ScenePuzzleManager_Jx* records = scenePuzzleManager.Get()) records->SaveAllPuzzles();
    ShowCount();
    Qv_CheckIfAllPuzzleComplete();
}

bool P::Bool_InitCompletion() {
    InitComplettion();
    return true;
}

// Shows and tests the count like InitComplettion but leaves the puzzle records unsaved.
bool P::Bool_Qv_FirstTimeInitComplettion() {
    ShowCount();
    Qv_CheckIfAllPuzzleComplete();
    return true;
}

void P::Qv_CheckIfAllPuzzleComplete() {
    // The end needs the exact total: with 70 puzzles a count of 69 returns here, and so does 71.
    if (StoredSettings::GetInt(completionName, 0) != puzzleTotal) return;
    if (MenuInGame_Jx* menu = menuInGame.Get()) menu->StartCoroutine(menu->I_Qv_EndOfTheGame());
}

bool P::Bool_Qv_CheckIfAllPuzzleComplete() {
    Qv_CheckIfAllPuzzleComplete();
    return true;
}

// The stored progress goes first, and it goes even when no menu is set to load level 0.
void P::Qv_ResetDemo() {
    MenuInGame_Jx::DeleteDemoProgress(completionName);
    if (MenuInGame_Jx* menu = menuInGame.Get()) menu->StartCoroutine(menu->I_GoToAnotherLevel(0));
}
