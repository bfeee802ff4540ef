#pragma once
// Finding and delivering the events a clip passes while it plays.

#include "engine/animation/animation_clip.h"

#include <vector>

namespace engine {

class GameObject;

// Appends the events of `events` met while the clip's play time went from `from` to `to`
// seconds (either way). Play time does not wrap: a looping clip meets each event once per
// lap. The span's start counts only when `includeStart` (a clip's first step).
void CollectAnimationEvents(const std::vector<AnimationEvent>& events, float length, bool looping,
                            double from, double to, bool includeStart, std::vector<AnimationEvent>& out);

// Calls the event's method on every component of the object that has it, with the parameter
// that fits the method; an event nobody receives is logged.
void SendAnimationEvent(GameObject& target, const AnimationEvent& event);

} // namespace engine
