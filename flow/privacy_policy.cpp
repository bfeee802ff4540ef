/*
 * Both handlers hide the popup; the yes handler first opens the link held by the ad manager, and
 * without a manager it just closes.
 */
#include "flow/privacy_policy.h"

#include "engine/core/game_object.h"
#include "engine/core/reflect.h"
#include "engine/services/platform.h"
#include "flow/ads_manager.h"

using namespace engine;

void PrivacyPolicy::btnYes() {
    if (AdsManager* m = AdsManager::Instance()) WebLinks::OpenURL(m->PrivacyPolicyLink);
    gameObject().SetActive(false);
}

void PrivacyPolicy::btnNo() {
    gameObject().SetActive(false);
}

VREX_REFLECT(PrivacyPolicy) {
    t.Base<Behaviour>();
    t.Method("btnYes", &PrivacyPolicy::btnYes);
    t.Method("btnNo", &PrivacyPolicy::btnNo);
}
