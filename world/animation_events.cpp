/*
 * Passes animation callbacks on to event lists: one for the start, one for the end and a numbered
 * set for the rest. The underscored methods are registered by name next to the lists they invoke,
 * and the numbered one checks its argument first.
 */
#include "world/animation_events.h"

#include "engine/core/reflect.h"

VREX_REFLECT(AnimationEvents) {
    t.Base<engine::Behaviour>();
    t.Field("OnAnimationStart", &AnimationEvents::OnAnimationStart);
    t.Field("OnAnimationEnd", &AnimationEvents::OnAnimationEnd);
    t.Field("CustomEvent", &AnimationEvents::CustomEvent);
    t.Method("_OnAnimationStart", &AnimationEvents::_OnAnimationStart);
    t.Method("_OnAnimationEnd", &AnimationEvents::_OnAnimationEnd);
    t.Method("_CustomEvent", &AnimationEvents::_CustomEvent);
}

void AnimationEvents::_OnAnimationStart() {
    OnAnimationStart.Invoke();
}

void AnimationEvents::_OnAnimationEnd() {
    OnAnimationEnd.Invoke();
}

void AnimationEvents::_CustomEvent(int EventIndex) {
    // Valid indices run from 0 to size minus 1, so three events accept 0 to 2 and an empty list
    // refuses every index.
    if (EventIndex < 0 || static_cast<std::size_t>(EventIndex) >= CustomEvent.size()) {
        engine::Log::ErrorF("AnimationEvents on '{}': there is no custom event {} (it has {})",
                            gameObject().Name(), EventIndex, CustomEvent.size());
        return;
    }
    CustomEvent[static_cast<std::size_t>(EventIndex)].Invoke();
}
