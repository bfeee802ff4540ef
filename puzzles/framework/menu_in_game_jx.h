#pragma once
// The kit's pause menu: a key toggles between the menu page and the game page of its page
// manager (0 menu, 1 end of game, 2 game, 3 loading).

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/input/key_code.h"
#include "puzzles/framework/call_methods_jx.h"
#include "puzzles/framework/editor_methods_list_jx.h"

class Menu_Manager_Jx;

class MenuInGame_Jx : public engine::Behaviour {
public:
    bool MainMenuScene = false;
    engine::KeyCode btnPause = engine::KeyCode::Escape;
    engine::KeyCode btnPauseAlt = engine::KeyCode::P;
    engine::Handle<Menu_Manager_Jx> menuManager;
    CallMethods_Jx callMethods;
    MethodsListEntries methodsListOpenMenu;
    MethodsListEntries methodsListCloseMenu;
    MethodsListEntries methodsListConditionsToOpenTheMenu;
    engine::Handle<engine::GameObject> MobilePauseButton;

    void Qv_DisplayMenuBackToMainMenu();
    void Qv_GoBackToGame();
    engine::Routine CallAllTheMethodsOneByOne(MethodsListEntries listOfMethods);
    void F_GoToAnotherLevel(int BuildInSceneIndex);
    engine::Routine I_GoToAnotherLevel(int BuildInSceneIndex);
    void Qv_EndOfTheGame();
    engine::Routine I_Qv_EndOfTheGame();
    bool bool_playASound();
    void Qv_ExitApplication();
    bool Bool_EnabledPauseButton();
    bool Bool_DisabledPauseButton();
    void Qv_ResetDemo();

    // Deletes the demo's count and the record of slot 0 of build index 1 in both forms.
    static void DeleteDemoProgress(const std::string& countKey);

    void Start() override;
    void Update() override;
};
