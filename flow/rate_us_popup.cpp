#include "flow/rate_us_popup.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/services/platform.h"
#include "engine/storage/stored_settings.h"

using namespace engine;

bool RateUS_Popup::isRated() {
    return StoredSettings::GetInt("isRated", 0) == 1;
}

void RateUS_Popup::SetIsRated(bool rated) {
    StoredSettings::SetInt("isRated", rated ? 1 : 0);
}

std::string RateUS_Popup::StoreListing(const std::string& packageId) {
    return "https://store.example.com/store/apps/details?id=" + packageId;
}

void RateUS_Popup::Awake() {
    if (instance.Get() && instance.Get() != this) {
        Destroy(&gameObject());
        return;
    }
    instance.Reset(this);
    DontDestroyOnLoad(&gameObject());
}

bool RateUS_Popup::CheckRateUS() {
    if (isRated()) return false;
    ++rateUScount;
    if (rateUScount <= displayPopupAfter) return false;
    rateUScount = 0;
    if (GameObject* p = popUp.Get()) p->SetActive(true);
    return true;
}

void RateUS_Popup::btnRateClick() {
    WebLinks::OpenURL(StoreListing(appPackageId));
    SetIsRated(true);
    if (GameObject* p = popUp.Get()) p->SetActive(false);
}

void RateUS_Popup::btnNoClick() {
    if (GameObject* p = popUp.Get()) p->SetActive(false);
}

VREX_REFLECT(RateUS_Popup) {
    t.Base<Behaviour>();
    t.Field("displayPopupAfter", &RateUS_Popup::displayPopupAfter);
    t.Field("popUp", &RateUS_Popup::popUp);
    t.Method("CheckRateUS", &RateUS_Popup::CheckRateUS);
    t.Method("btnRateClick", &RateUS_Popup::btnRateClick);
    t.Method("btnNoClick", &RateUS_Popup::btnNoClick);
}
