/*
 * Turns a name sent by an animation into calls on the event lists stored under that name, and
 * warns when no entry matches.
 */
#include "world/animation_event.h"

#include "engine/core/reflect.h"

VREX_REFLECT(Level::AnimationEvent::AnimEvents) {
    t.Field("EventCallName", &Level::AnimationEvent::AnimEvents::EventCallName);
    t.Field("CallEvent", &Level::AnimationEvent::AnimEvents::CallEvent);
}

VREX_REFLECT(Level::AnimationEvent) {
    t.Base<engine::Behaviour>();
    t.Field("AnimationEvents", &Level::AnimationEvent::AnimationEvents);
    t.Method("SendEvent", &Level::AnimationEvent::SendEvent);
}

namespace Level {

void AnimationEvent::SendEvent(const std::string& CallName) {
    bool any = false;
    for (std::size_t i = 0; i < AnimationEvents.size(); ++i) {
        // The search goes on after a hit: with entries A, B, A, the name A runs the first and the
        // third.
        if (AnimationEvents[i].EventCallName != CallName) continue;
        // A matching entry counts even if its list holds nothing.
        any = true;
        AnimationEvents[i].CallEvent.Invoke();
    }
    if (!any)
        engine::Log::Warning("AnimationEvent on '" + gameObject().Name() + "': no entry is named \"" +
                             CallName + "\"");
}

} // namespace Level
