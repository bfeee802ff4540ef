/*
 * Each handler answers one menu button by raising a popup, opening a web link or logging a click.
 * The handlers share no changing state and can run in any order, and a popup or ads manager that
 * is absent turns the press into a no-op.
 */
#include "flow/main_menu_button.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/input/cursor.h"
#include "engine/services/platform.h"
#include "flow/ads_manager.h"
#include "flow/rate_us_popup.h"

using namespace engine;

namespace {
void Show(const Handle<GameObject>& h) {
    if (GameObject* go = h.Get()) go->SetActive(true);
}
} // namespace

// A cursor that was locked or hidden before this menu came up would otherwise stay so, leaving the
// buttons hard to use with a mouse.
void MainMenuButton::Awake() {
    Cursor::SetLockState(CursorLockMode::None);
    Cursor::SetVisible(true);
}

void MainMenuButton::OnClickExit() {
    Show(popupExit);
}

void MainMenuButton::OnClickRateus() {
    WebLinks::OpenURL(RateUS_Popup::StoreListing(RateUS_Popup::appPackageId));
}

void MainMenuButton::OnClickMoreGames() {
    // The address is a field of the ads manager, so it is read at the moment of the press.
    if (AdsManager* m = AdsManager::Instance()) WebLinks::OpenURL(m->moreGamesLink);
}

void MainMenuButton::OnClickPrivcyPolicy() {
    if (AdsManager* m = AdsManager::Instance()) WebLinks::OpenURL(m->PrivacyPolicyLink);
}

void MainMenuButton::OnClickbtnFreeCash() {
    Show(popupFreeCash);
}

void MainMenuButton::BtClickSound() {
    // An empty clip name means silence; otherwise the name goes to the log.
    if (!buttonClickSound.empty()) Log::Info("[sound] " + buttonClickSound);
}

VREX_REFLECT(MainMenuButton) {
    t.Base<Behaviour>();
    t.Field("popupMoreGame", &MainMenuButton::popupMoreGame);
    t.Field("popupPrivcyPolicy", &MainMenuButton::popupPrivcyPolicy);
    t.Field("popupFacebook", &MainMenuButton::popupFacebook);
    t.Field("popupFreeCash", &MainMenuButton::popupFreeCash);
    t.Field("popupExit", &MainMenuButton::popupExit);
    t.Field("popupRateUs", &MainMenuButton::popupRateUs);
    t.Field("buttonClickSound", &MainMenuButton::buttonClickSound);
    t.Field("btClickSudioSource", &MainMenuButton::btClickSudioSource);
    t.Method("OnClickExit", &MainMenuButton::OnClickExit);
    t.Method("OnClickRateus", &MainMenuButton::OnClickRateus);
    t.Method("OnClickMoreGames", &MainMenuButton::OnClickMoreGames);
    t.Method("OnClickPrivcyPolicy", &MainMenuButton::OnClickPrivcyPolicy);
    t.Method("OnClickbtnFreeCash", &MainMenuButton::OnClickbtnFreeCash);
    t.Method("BtClickSound", &MainMenuButton::BtClickSound);
}
