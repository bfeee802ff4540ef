/*
 * Evaluates a curve in three steps: put the keys in time order, fold a time outside them back
 * inside, then blend the two keys around it. The folding uses the curve's own wrap modes, one for
 * times before the first key and one for times after the last. AddKey keeps the order as it
 * inserts, so curves built with it, such as Linear and Constant, skip the sorting copy.
 */
#include "engine/animation/animation_curve.h"

#include "engine/core/reflect.h"

#include <algorithm>
#include <cmath>

namespace engine {

VREX_REFLECT(Keyframe) {
    t.Field("time", &Keyframe::time);
    t.Field("value", &Keyframe::value);
    t.Field("inTangent", &Keyframe::inTangent);
    t.Field("outTangent", &Keyframe::outTangent);
}

VREX_REFLECT(AnimationCurve) {
    t.Field("keys", &AnimationCurve::keys);
    t.Field("preWrapMode", &AnimationCurve::preWrapMode);
    t.Field("postWrapMode", &AnimationCurve::postWrapMode);
}

namespace {

bool ByTime(const Keyframe& a, const Keyframe& b) {
    return a.time < b.time;
}

// The time inside [start, end] that `time` stands for outside it.
float Wrap(float time, float start, float end, WrapMode mode) {
    // Keys that all share one time leave no span to fold into, and the divisions below would be by
    // zero.
    const float length = end - start;
    if (length <= 0) return start;
    // With keys from 0 to 2, time 3 gives 3 - 2 * 1 = 1. Floor rounds down for negatives too, so
    // -0.5 gives 1.5, counted back from the end.
    if (mode == WrapMode::Loop) return start + (time - start - length * std::floor((time - start) / length));
    if (mode == WrapMode::PingPong) {
        // One cycle is there and back. With keys from 0 to 2, time 3 is past the turn and gives 4
        // - 3 = 1.
        const float cycle = std::fmod(std::fabs(time - start), 2 * length);
        return start + (cycle <= length ? cycle : 2 * length - cycle);
    }
    return std::clamp(time, start, end);
}

float Segment(const Keyframe& a, const Keyframe& b, float time) {
    const float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    const float s = (time - a.time) / dt;
    const float s2 = s * s, s3 = s2 * s;
    // The slopes are per second while s runs from 0 to 1, so each is scaled by dt.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * a.outTangent * dt +
           (-2 * s3 + 3 * s2) * b.value + (s3 - s2) * b.inTangent * dt;
}

float EvaluateSorted(const std::vector<Keyframe>& keys, float time, WrapMode pre, WrapMode post) {
    const float start = keys.front().time, end = keys.back().time;
    if (time < start) time = Wrap(time, start, end, pre);
    if (time > end) time = Wrap(time, start, end, post);
    // Finds the first key strictly later than the time. At the last key's own time there is none,
    // and that key's value is returned.
    auto next = std::upper_bound(keys.begin(), keys.end(), time,
                                 [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys.begin()) return keys.front().value;
    if (next == keys.end()) return keys.back().value;
    return Segment(*(next - 1), *next, time);
}

} // namespace

float AnimationCurve::Evaluate(float time) const {
    if (keys.empty()) return 0;
    if (keys.size() == 1 || !std::isfinite(time)) return keys.front().value;
    // Keys written by hand in data may come in any order.
    if (std::is_sorted(keys.begin(), keys.end(), ByTime))
        return EvaluateSorted(keys, time, preWrapMode, postWrapMode);
    // The method is const, so the sort works on a copy, made at each call while the keys stay out
    // of order. The stable sort keeps keys of equal time in their stored order.
    std::vector<Keyframe> sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(), ByTime);
    return EvaluateSorted(sorted, time, preWrapMode, postWrapMode);
}

void AnimationCurve::AddKey(const Keyframe& key) {
    // The binary search relies on the keys being in time order already.
    auto at = std::lower_bound(keys.begin(), keys.end(), key, ByTime);
    if (at != keys.end() && at->time == key.time)
        *at = key;
    else
        keys.insert(at, key);
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    AnimationCurve c;
    // With equal times the slope is 0 and the second key replaces the first, which leaves a
    // constant valueEnd.
    const float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0;
    c.AddKey({timeStart, valueStart, 0, slope});
    c.AddKey({timeEnd, valueEnd, slope, 0});
    return c;
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    AnimationCurve c;
    c.AddKey({timeStart, value, 0, 0});
    c.AddKey({timeEnd, value, 0, 0});
    return c;
}

} // namespace engine
