#pragma once
// Relays animation events by name to designer event lists. Named apart from the engine's own
// animation-event record so that both stay loadable: data names this one "Level::AnimationEvent".
#include "engine/core/behaviour.h"
#include "world/ui_event.h"

#include <string>
#include <vector>

namespace Level {

class AnimationEvent : public engine::Behaviour {
public:
    struct AnimEvents {
        std::string EventCallName;
        UIEvent CallEvent;
    };

    std::vector<AnimEvents> AnimationEvents;

    // Every entry carrying the name runs, in list order.
    void SendEvent(const std::string& CallName);
};

} // namespace Level
