/*
 * Opens the social page on yes and hides the popup's object on no. The link is chosen anew at each
 * click, because the fb scheme needs the installed app to handle it.
 */
#include "flow/facebook.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/services/platform.h"

using namespace engine;

void facebook::btnYes() {
    FacebookClick();
}

void facebook::FacebookClick() {
    WebLinks::OpenURL(checkPackageAppIsPresent(appPackage) ? pageInApp : pageOnWeb);
}

void facebook::btnNo() {
    gameObject().SetActive(false);
}

bool facebook::checkPackageAppIsPresent(const std::string& package) {
    return Packages::IsInstalled(package);
}

VREX_REFLECT(facebook) {
    t.Base<Behaviour>();
    t.Method("btnYes", &facebook::btnYes);
    t.Method("btnNo", &facebook::btnNo);
    t.Method("FacebookClick", &facebook::FacebookClick);
}
