#pragma once
// A designer curve: keys of (time, value) with the slopes on either side, evaluated at any time
// by cubic Hermite segments between neighbouring keys. Before the first key and after the last
// the curve clamps, loops or ping-pongs, as its wrap modes say.

#include "engine/animation/animation_clip.h"

#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  // slope arriving at the key
    float outTangent = 0; // slope leaving it
};

struct AnimationCurve {
    std::vector<Keyframe> keys;
    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

    // 0 without keys, the one value with one key.
    float Evaluate(float time) const;
    // Inserts the key in time order; a key at a time already there replaces it.
    void AddKey(const Keyframe& key);

    // A straight line from (timeStart, valueStart) to (timeEnd, valueEnd).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);
};

} // namespace engine
