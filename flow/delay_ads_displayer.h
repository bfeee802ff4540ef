#pragma once
// A persistent countdown popup ("3", "2", "1", "0") shown before a full-screen ad.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
class Text;
}

class DelayAdsDisplayer : public engine::Behaviour {
public:
    enum class AdType { interstitial = 0, openApp = 1 };

    static DelayAdsDisplayer* Instance() { return instance.Get(); }

    engine::Handle<engine::GameObject> popup;
    engine::Handle<engine::Text> counterText;
    float sec1 = 1; // the one-second step of the countdown
    float counter = 0;

    // The third argument is not used.
    void ShowDelayAd(AdType adType, float Delay, bool flag);
    engine::Routine showDelayed(AdType adType, float delay);

    void Awake() override;

private:
    static inline engine::Handle<DelayAdsDisplayer> instance;
};
