/*
 * Opens one fixed store listing on yes, provided an ads manager exists; either answer then
 * deactivates the popup's own object, so it closes even when no page was opened.
 */
#include "flow/more_game.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/services/platform.h"
#include "flow/ads_manager.h"
#include "flow/rate_us_popup.h"

using namespace engine;

void MoreGame::btnYes() {
    if (AdsManager::Instance()) WebLinks::OpenURL(RateUS_Popup::StoreListing("com.brackwell.weftpath"));
    gameObject().SetActive(false);
}

void MoreGame::btnNo() {
    gameObject().SetActive(false);
}

VREX_REFLECT(MoreGame) {
    t.Base<Behaviour>();
    t.Method("btnYes", &MoreGame::btnYes);
    t.Method("btnNo", &MoreGame::btnNo);
}
