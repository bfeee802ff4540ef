#pragma once
// The hint button: grants the paid hint after a rewarded ad.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"

class HelpButtonManager : public engine::Behaviour {
public:
    static HelpButtonManager* Instance() { return instance.Get(); }
    void Awake() override { instance.Reset(this); }
    void HelpOnReward();
    // Hints granted by a reward in this scene.
    int rewardedHints = 0;

private:
    static inline engine::Handle<HelpButtonManager> instance;
};
