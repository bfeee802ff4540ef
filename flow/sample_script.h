/*
 * Handlers that forward to the ad manager, the popup and the scene loader, with game time logged
 * at start.
 */
#pragma once
// Test buttons for the ad calls.

#include "engine/core/behaviour.h"

#include <string>

class SampleScript : public engine::Behaviour {
public:
    void OnInterstitial();
    void OnRewarded();
    void OnRewardedIn();
    void OnRewardedVd();
    void OnSceneSwitch(std::string SceneName);
    void OnRateUs();
    void Start() override;
};
