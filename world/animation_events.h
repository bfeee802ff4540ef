#pragma once
// Relays the start, the end and numbered custom events of an animation to designer event lists.
#include "engine/core/behaviour.h"
#include "world/ui_event.h"

#include <vector>

class AnimationEvents : public engine::Behaviour {
public:
    using AnimEvent = UIEvent;

    AnimEvent OnAnimationStart;
    AnimEvent OnAnimationEnd;
    std::vector<AnimEvent> CustomEvent;

    void _OnAnimationStart();
    void _OnAnimationEnd();
    // An index the list does not have is logged and does nothing.
    void _CustomEvent(int EventIndex);
};
