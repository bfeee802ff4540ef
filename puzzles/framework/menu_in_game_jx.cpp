/*
 * Opens and closes the pause menu, shows the loading and end pages, and offers calls for sound,
 * quitting and resetting the demo. Each page change goes through the Menu_Manager_Jx on the same
 * object, and opening or closing the menu then runs its own methods list, which is where effects
 * such as pausing the puzzles are attached. Loading a level and ending the game are routines
 * because they wait before they act.
 */
#include "puzzles/framework/menu_in_game_jx.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/storage/application.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "puzzles/framework/menu_manager_jx.h"

using G = MenuInGame_Jx;

VREX_REFLECT(MenuInGame_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("MainMenuScene", &G::MainMenuScene);
    t.Field("btnPause", &G::btnPause);
    t.Field("btnPauseAlt", &G::btnPauseAlt);
    t.Field("menuManager", &G::menuManager);
    t.Field("methodsListOpenMenu", &G::methodsListOpenMenu);
    t.Field("methodsListCloseMenu", &G::methodsListCloseMenu);
    t.Field("methodsListConditionsToOpenTheMenu", &G::methodsListConditionsToOpenTheMenu);
    t.Field("MobilePauseButton", &G::MobilePauseButton);
    t.Method("Qv_DisplayMenuBackToMainMenu", &G::Qv_DisplayMenuBackToMainMenu);
    t.Method("Qv_GoBackToGame", &G::Qv_GoBackToGame);
    t.Method("F_GoToAnotherLevel", &G::F_GoToAnotherLevel);
    t.Method("Qv_EndOfTheGame", &G::Qv_EndOfTheGame);
    t.Method("bool_playASound", &G::bool_playASound);
    t.Method("Qv_ExitApplication", &G::Qv_ExitApplication);
    t.Method("Bool_EnabledPauseButton", &G::Bool_EnabledPauseButton);
    t.Method("Bool_DisabledPauseButton", &G::Bool_DisabledPauseButton);
    t.Method("Qv_ResetDemo", &G::Qv_ResetDemo);
}

void G::Start() {
    // Replaces whatever menuManager held before, so the page manager has to be on this same
    // object.
    menuManager = GetComponent<Menu_Manager_Jx>();
}

void G::Update() {
    Menu_Manager_Jx* pages = menuManager.Get();
    if (MainMenuScene || !pages) return;
    if (!engine::Input::GetKeyDown(btnPause) && !engine::Input::GetKeyDown(btnPauseAlt)) return;
    // The end page ignores the key, and the conditions guard closing the menu as well as opening
    // it. From every other page but 0 the key leads to the menu page.
    if (pages->CurrentPage == 1 ||
        !callMethods.Call_A_Method_Only_Boolean(methodsListConditionsToOpenTheMenu))
        return;
    if (pages->CurrentPage != 0)
        Qv_DisplayMenuBackToMainMenu();
    else
        Qv_GoBackToGame();
}

void G::Qv_DisplayMenuBackToMainMenu() {
    if (Menu_Manager_Jx* pages = menuManager.Get()) pages->GoToOtherPageWithHisNumber(0);
    StartCoroutine(CallAllTheMethodsOneByOne(methodsListOpenMenu));
}

void G::Qv_GoBackToGame() {
    if (Menu_Manager_Jx* pages = menuManager.Get()) pages->GoToOtherPageWithHisNumber(2);
    StartCoroutine(CallAllTheMethodsOneByOne(methodsListCloseMenu));
}

engine::Routine G::CallAllTheMethodsOneByOne(MethodsListEntries listOfMethods) {
    co_await callMethods.CallAllTheMethodsOneByOne(std::move(listOfMethods));
}

void G::F_GoToAnotherLevel(int BuildInSceneIndex) {
    StartCoroutine(I_GoToAnotherLevel(BuildInSceneIndex));
}

engine::Routine G::I_GoToAnotherLevel(int BuildInSceneIndex) {
    if (Menu_Manager_Jx* pages = menuManager.Get()) pages->GoToOtherPageWithHisNumber(3);
    // Leaves the loading page three ends of frame to appear before the load is requested.
    for (int i = 0; i < 3; ++i)
        co_await engine::WaitForEndOfFrame();
    engine::SceneManager::LoadSceneAsync(BuildInSceneIndex);
}

void G::Qv_EndOfTheGame() {
    StartCoroutine(I_Qv_EndOfTheGame());
}

// Runs the same list as opening the pause menu, so whatever that list stops is stopped on the end
// page too. The half second passes before the page changes and the list starts.
engine::Routine G::I_Qv_EndOfTheGame() {
    co_await engine::WaitForSeconds(0.5f);
    if (Menu_Manager_Jx* pages = menuManager.Get()) pages->GoToOtherPageWithHisNumber(1);
    co_await callMethods.CallAllTheMethodsOneByOne(methodsListOpenMenu);
}

// Returns true even without an audio source, so a methods list that waits for true is not held up
// by a silent object.
bool G::bool_playASound() {
    if (auto* source = GetComponent<engine::AudioSource>()) source->Play();
    return true;
}

void G::Qv_ExitApplication() {
    engine::Runtime::Current().Quit();
}

bool G::Bool_EnabledPauseButton() {
    if (engine::GameObject* b = MobilePauseButton.Get()) b->SetActive(true);
    return true;
}

bool G::Bool_DisabledPauseButton() {
    if (engine::GameObject* b = MobilePauseButton.Get()) b->SetActive(false);
    return true;
}

// The record may exist as a stored setting, as a .dat file, or as both, so each form is looked for
// separately and a missing one is passed over.
void G::DeleteDemoProgress(const std::string& countKey) {
    engine::StoredSettings::DeleteKey(countKey);
    if (engine::StoredSettings::HasKey("0_Puzzles_1")) engine::StoredSettings::DeleteKey("0_Puzzles_1");
    std::string file = engine::Files::Join(engine::Application::PersistentDataPath(), "0_Puzzles_1.dat");
    if (engine::Files::Exists(file)) engine::Files::Delete(file);
}

void G::Qv_ResetDemo() {
    // The key under which the count of solved puzzles is stored.
    DeleteDemoProgress("Completion");
}
