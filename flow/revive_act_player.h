#pragma once
// The revive offer when the player is caught: ten seconds to watch a rewarded ad and come back,
// or to give up; when the count runs out the player is dead.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

namespace engine {
class Text;
}

class ReviveActPlayer : public engine::Behaviour {
public:
    engine::Handle<engine::Text> CountDown;
    // The offer's own object, recorded when it wakes; the revive hides it.
    static inline engine::Handle<engine::GameObject> revivePanel;

    // The watch-ad button.
    void ShowAd();
    // The give-up button.
    void SkipAd();

    void Awake() override;
    void OnEnable() override;

private:
    engine::Routine Countdown();
    void OpenDeadPanel();
};
