#pragma once
// The revive offer after a death: a countdown, and a rewarded ad that brings the player back.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace engine {
class Text;
}

class ReviveActPlayer : public engine::Behaviour {
public:
    // The offer panel; it stores its own object here when it wakes.
    static inline engine::Handle<engine::GameObject> revivePanel;

    engine::Handle<engine::Text> countdownText;
    float countdownTime = 10;
    float timeLeft = 0;

    // Bound to the panel's watch button.
    void WatchAd();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Countdown();
};
