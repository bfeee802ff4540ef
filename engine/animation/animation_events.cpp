/*
 * Works out which events a step of play time has passed, then delivers them one at a time to the
 * components of an object. The two halves are separate so that a caller can finish moving its
 * clocks before a handler runs. Collected events are copies and come in the order of the clip's
 * list, lap by lap for each event, not sorted by time.
 */
#include "engine/animation/animation_events.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflection.h"
#include "engine/core/runtime.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Frame times add up in floating point; an event this close to the span's end is reached.
constexpr double kSlack = 1e-6;

// The start is left out because the span before it ended there. The same slack on both ends keeps
// an event from firing twice: if a step ends at 0.9999995, an event at 1 is met then, and the next
// step, starting there, skips it.
bool InSpan(double t, double lo, double hi, bool includeLo) {
    return (includeLo ? t + kSlack >= lo : t > lo + kSlack) && t <= hi + kSlack;
}
} // namespace

void CollectAnimationEvents(const std::vector<AnimationEvent>& events, float length, bool looping,
                            double from, double to, bool includeStart, std::vector<AnimationEvent>& out) {
    // An empty span can only meet an event at its very start, which matters on a first step alone.
    if (events.empty() || (from == to && !includeStart)) return;
    double lo = std::min(from, to), hi = std::max(from, to);
    for (const AnimationEvent& e : events) {
        if (!looping || length <= 0) {
            if (InSpan(e.time, lo, hi, includeStart)) out.push_back(e);
            continue;
        }
        // Every lap k where e.time + k * length falls in the span.
        double first = std::ceil((lo - e.time) / length - 1e-9);
        // Starts one lap early against rounding, and InSpan drops the extra one. For an event at
        // 0.5 in a 2 second clip and a span from 3.9 to 6.6, first is 2: lap 1 gives 2.5 and is
        // dropped, laps 2 and 3 give 4.5 and 6.5 and are met, and 8.5 ends the loop. Laps before
        // time 0 do not count.
        for (double k = std::max(first - 1, 0.0); e.time + k * length <= hi + kSlack; k += 1)
            if (InSpan(e.time + k * length, lo, hi, includeStart)) out.push_back(e);
    }
}

void SendAnimationEvent(GameObject& target, const AnimationEvent& event) {
    int reached = 0;
    // Copy: a handler may add or remove components.
    std::vector<Handle<Component>> components;
    for (auto& c : target.Components())
        components.emplace_back(c.get());
    for (auto& h : components) {
        Component* c = h.Get();
        // An earlier handler may have destroyed this component.
        if (!c) continue;
        const TypeInfo* type = TypeRegistry::Get().Of(*c);
        const MethodInfo* m = type ? type->FindMethod(event.functionName) : nullptr;
        if (!m) continue;
        ++reached;
        // Stays empty for a method that does not take exactly one parameter, or takes one of a
        // kind not listed below.
        Value arg;
        if (m->paramCount == 1) {
            switch (m->paramKind) {
            case ValueKind::String:
                arg = Value(event.stringParameter);
                break;
            case ValueKind::Int:
                arg = Value(event.intParameter);
                break;
            case ValueKind::Float:
                arg = Value(event.floatParameter);
                break;
            case ValueKind::Bool:
                arg = Value(event.intParameter != 0);
                break;
            case ValueKind::StringList:
                arg = Value(std::vector<std::string>{event.stringParameter});
                break;
            default:
                break;
            }
        }
        Runtime::Current().Guard(*c, "animation event", [&] { CallMethod(*c, event.functionName, arg); });
    }
    // Zero means that no handler has run.
    if (reached == 0)
        Log::ErrorF("Animation event '{}' on '{}' has no receiver", event.functionName,
                    target.transform().Path());
}

} // namespace engine
