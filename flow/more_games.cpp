/*
 * Opens the link held by the ads manager on yes, or nothing when there is no manager; both answers
 * end by deactivating the popup's own object.
 */
#include "flow/more_games.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/services/platform.h"
#include "flow/ads_manager.h"

using namespace engine;

void _MoreGames::btnYes() {
    if (AdsManager* m = AdsManager::Instance()) WebLinks::OpenURL(m->moreGamesLink);
    gameObject().SetActive(false);
}

void _MoreGames::btnNo() {
    gameObject().SetActive(false);
}

VREX_REFLECT(_MoreGames) {
    t.Base<Behaviour>();
    t.Method("btnYes", &_MoreGames::btnYes);
    t.Method("btnNo", &_MoreGames::btnNo);
}
