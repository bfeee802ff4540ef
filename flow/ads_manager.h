#pragma once
// The persistent ad manager of the first scene. Absent when the game was started without it;
// every caller tests for it.

#include "engine/core/behaviour.h"

#include <string>

class AdsManager : public engine::Behaviour {
public:
    static AdsManager* Instance();
    void ShowAds(bool showDelayPopup);
    bool ShowRewardedAd(const std::string& rewardType, int reward);
    void LogEvent(const std::string& name);
};
