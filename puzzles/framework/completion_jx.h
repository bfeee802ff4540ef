#pragma once
// Counts solved puzzles in a stored setting, shows the count against the total, saves the
// scene's puzzle records on every count and opens the end page when the count reaches the total.

#include "engine/core/behaviour.h"

#include <string>

namespace engine {
class Text;
}

class MenuInGame_Jx;
class Qv_ScenePuzzleManager_Jx;

class Completion_Jx : public engine::Behaviour {
public:
    engine::Handle<engine::Text> txtCompetion;
    int puzzleTotal = 70;
    std::string completionName = "Completion";
    engine::Handle<Qv_ScenePuzzleManager_Jx> scenePuzzleManager;
    engine::Handle<MenuInGame_Jx> menuInGame;

    void Qv_Completion();
    void InitComplettion();
    bool Bool_InitCompletion();
    bool Bool_Qv_FirstTimeInitComplettion();
    void Qv_CheckIfAllPuzzleComplete();
    bool Bool_Qv_CheckIfAllPuzzleComplete();
    void Qv_ResetDemo();

private:
    void ShowCount();
};
