#include "flow/ads_manager.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

VREX_REFLECT(AdsManager) {
    t.Base<engine::Behaviour>();
    t.Method("LogEvent", &AdsManager::LogEvent);
}

AdsManager* AdsManager::Instance() {
    return engine::FindObjectOfType<AdsManager>();
}

void AdsManager::ShowAds(bool) {}

bool AdsManager::ShowRewardedAd(const std::string&, int) {
    return false;
}

void AdsManager::LogEvent(const std::string& name) {
    engine::Log::Info("----------------------------Log:" + name);
}
