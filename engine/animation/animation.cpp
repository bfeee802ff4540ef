/*
 * Plays named clips by keeping one playback state per name, built on demand from the clip fields.
 * Play, CrossFade, Stop and Rewind only change those states; Advance then moves time and weights
 * forward and sends the events that were passed. Several states can be enabled at once while a
 * cross-fade runs.
 */
#include "engine/animation/animation.h"

#include "engine/animation/animation_events.h"
#include "engine/animation/animation_system.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

namespace {
// Lets a clip end when rounding in the summed frame times leaves it just short of its length.
constexpr float kSlack = 1e-6f;
}

Animation::~Animation() = default;

void Animation::Awake() {
    if (AnimationSystem* s = AnimationSystem::Get()) s->Track(this);
}

void Animation::OnEnable() {
    if (playAutomatically && clip) Play();
}

// Stopping also resets the times, so a later enable starts the clip from the beginning instead of
// resuming.
void Animation::OnDisable() {
    Stop();
}

// Safe to call repeatedly: a name that already has a state is skipped, so the first clip of a
// duplicated name wins, and clips listed later are picked up by the next call.
void Animation::EnsureStates() {
    auto add = [this](AnimationClip* c) {
        if (!c || Find(c->Name())) return;
        // Each state is its own allocation, so pointers from Find survive growth of the list.
        auto s = std::make_unique<AnimationState>();
        s->name = c->Name();
        s->clip = Handle<AnimationClip>(c);
        s->wrapMode = c->wrapMode;
        states.push_back(std::move(s));
    };
    add(clip.Get());
    for (auto& h : clips)
        add(h.Get());
}

AnimationState* Animation::Find(std::string_view name) {
    for (auto& s : states)
        if (s->name == name) return s.get();
    return nullptr;
}

const AnimationState* Animation::Find(std::string_view name) const {
    return const_cast<Animation*>(this)->Find(name);
}

AnimationState* Animation::State(std::string_view name) {
    EnsureStates();
    AnimationState* s = Find(name);
    if (!s) Log::ErrorF("Animation on '{}': there is no clip '{}'", Name(), name);
    return s;
}

AnimationClip* Animation::GetClip(std::string_view name) {
    AnimationState* s = State(name);
    return s ? s->clip.Get() : nullptr;
}

void Animation::AddClip(AnimationClip* c, std::string_view name) {
    if (!c) {
        Log::ErrorF("Animation on '{}': AddClip without a clip", Name());
        return;
    }
    EnsureStates();
    AnimationState* s = Find(name);
    if (!s) {
        states.push_back(std::make_unique<AnimationState>());
        s = states.back().get();
        s->name = std::string(name);
    }
    // Under an existing name only the clip and wrap mode change; time, weight and enabled carry
    // on.
    s->clip = Handle<AnimationClip>(c);
    s->wrapMode = c->wrapMode;
}

void Animation::SetWrapMode(WrapMode mode) {
    EnsureStates();
    wrapMode = mode;
    // The states must change too, because EffectiveWrap prefers a state's own mode over the
    // component's.
    for (auto& s : states)
        s->wrapMode = mode;
}

WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    return wrapMode != WrapMode::Default ? wrapMode : WrapMode::Once;
}

bool Animation::Play() {
    EnsureStates();
    if (!clip) return false;
    return Play(clip->Name());
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = State(name);
    if (!target || !IsActiveAndEnabled()) return false;
    for (auto& s : states)
        if (s.get() != target && s->enabled) {
            s->enabled = false;
            s->time = 0;
            s->weight = 0;
        }
    // A clip already playing is not restarted: it keeps its time, while its weight jumps to 1 and
    // any fade ends.
    if (!target->enabled) {
        target->enabled = true;
        target->time = 0;
        target->fresh = true;
    }
    target->weight = 1;
    target->fadeRate = 0;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    AnimationState* target = State(name);
    if (!target || !IsActiveAndEnabled()) return;
    if (fadeLength <= 0) {
        Play(name);
        return;
    }
    // Weight per second for a full fade: a fadeLength of 0.25 gives 4, so a 0.1 s step moves the
    // weight by 0.4. A state starting at half weight arrives in half the time.
    float rate = 1 / fadeLength;
    for (auto& s : states) {
        if (s.get() == target || !s->enabled) continue;
        s->fadeTarget = 0;
        s->fadeRate = rate;
    }
    if (!target->enabled) {
        target->enabled = true;
        target->time = 0;
        target->weight = 0;
        target->fresh = true;
    }
    target->fadeTarget = 1;
    target->fadeRate = rate;
}

void Animation::Stop() {
    for (auto& s : states) {
        s->enabled = false;
        s->time = 0;
        s->weight = 0;
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = State(name)) {
        s->enabled = false;
        s->time = 0;
        s->weight = 0;
    }
}

// Leaves enabled and weight alone, so a playing clip continues from its start and a stopped one
// stays stopped.
void Animation::Rewind() {
    for (auto& s : states) {
        s->time = 0;
        s->fresh = true;
    }
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = State(name)) {
        s->time = 0;
        s->fresh = true;
    }
}

bool Animation::IsPlaying() const {
    return std::any_of(states.begin(), states.end(), [](auto& s) { return s->enabled; });
}

// Uses Find, not State, so an unknown name gives false without logging an error.
bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = Find(name);
    return s && s->enabled;
}

void Animation::StepState(AnimationState& s, float dt, std::vector<AnimationEvent>& events) {
    if (s.fadeRate > 0) {
        float step = s.fadeRate * dt;
        // The clamp makes the weight land exactly on its target, which the equality test below
        // relies on.
        s.weight = s.fadeTarget > s.weight ? std::min(s.fadeTarget, s.weight + step)
                                           : std::max(s.fadeTarget, s.weight - step);
        if (s.weight == s.fadeTarget) s.fadeRate = 0;
        // A state faded out fully stops here, before its events for this step are collected.
        if (s.fadeTarget == 0 && s.weight == 0) {
            s.enabled = false;
            s.time = 0;
            return;
        }
    }
    WrapMode wrap = EffectiveWrap(s);
    bool loops = wrap == WrapMode::Loop || wrap == WrapMode::PingPong;
    float length = s.Length();
    float before = s.time;
    float after = before + dt * s.speed;
    // Needs the unwrapped times, so it comes before s.time changes: with length 1, time 0.9 and a
    // step of 0.2, it gets 0.9 to 1.1, and a loop then stores 0.1.
    if (s.clip) CollectAnimationEvents(s.clip->events, length, loops, before, after, s.fresh, events);
    s.fresh = false;
    if (loops) {
        // The length check avoids fmod by zero, which gives NaN.
        s.time = length > 0 ? std::fmod(std::max(after, 0.0f), length) : 0;
    } else if (wrap == WrapMode::ClampForever) {
        // Holds the end pose time and stays enabled, so IsPlaying remains true until something
        // stops it.
        s.time = std::clamp(after, 0.0f, length);
    } else if (after + kSlack >= length || after < 0) {
        // Reached at the end, or below zero when speed is negative.
        s.enabled = false;
        s.time = 0;
        s.weight = 0;
    } else {
        s.time = after;
    }
}

void Animation::Advance(float deltaTime) {
    EnsureStates();
    if (deltaTime <= 0) return;
    // Events wait until every state has stepped, since a receiver may call Play or AddClip and
    // change the list being walked.
    std::vector<AnimationEvent> events;
    for (auto& s : states)
        if (s->enabled) StepState(*s, deltaTime, events);
    Handle<Animation> self(this);
    for (const AnimationEvent& e : events) {
        // A receiver may destroy or disable this component; the remaining events are then dropped.
        if (!self || !IsActiveAndEnabled()) return;
        SendAnimationEvent(gameObject(), e);
    }
}

VREX_REFLECT(Animation) {
    t.Base<Behaviour>();
    t.Field("clip", &Animation::clip);
    t.Field("clips", &Animation::clips);
    t.Field("playAutomatically", &Animation::playAutomatically);
    t.Field("wrapMode", &Animation::wrapMode);
    // Play and Stop are overloaded, so the casts pick which version is reflected.
    t.Method("Play", static_cast<bool (Animation::*)(std::string_view)>(&Animation::Play));
    t.Method("Stop", static_cast<void (Animation::*)()>(&Animation::Stop));
}

} // namespace engine
