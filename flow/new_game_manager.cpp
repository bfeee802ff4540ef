/*
 * Sets up the menu scene: Awake shows the environment and picks the start button where continuing
 * does not apply, and Start clears the per-run player state.
 */
#include "flow/new_game_manager.h"

#include "engine/core/reflect.h"
#include "engine/services/platform.h"
#include "flow/rate_us_popup.h"
#include "framework/constants.h"

VREX_REFLECT(NewGameManager) {
    t.Base<engine::Behaviour>();
    t.Field("environment", &NewGameManager::environment);
    t.Field("newGame", &NewGameManager::newGame);
    t.Field("continueGame", &NewGameManager::continueGame);
    t.Field("startGame", &NewGameManager::startGame);
    t.Method("RateApp", &NewGameManager::RateApp);
}

void NewGameManager::Awake() {
    if (engine::GameObject* env = environment.Get()) env->SetActive(true);
    // With the tutorial complete and PlayedGameOnce false, neither button is touched, so both keep
    // the state the scene gave them.
    if (!Constants::IsTutorialComplete() || Constants::PlayedGameOnce()) {
        if (engine::GameObject* go = continueGame.Get()) go->SetActive(false);
        if (engine::GameObject* go = startGame.Get()) go->SetActive(true);
    }
}

void NewGameManager::Start() {
    Constants::SetPlayerDeadCount(0);
    Constants::isPlayerInvisible = false;
}

void NewGameManager::RateApp() {
    engine::WebLinks::OpenURL(RateUS_Popup::StoreListing(RateUS_Popup::appPackageId));
}
