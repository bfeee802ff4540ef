/*
 * Shuffles runs of consecutive numbers for random picks, steps a keyboard axis value, and works
 * out an unscaled frame time. Range and RandomList both draw on Shuffled, so Range(5, 3) chooses
 * among 5, 6 and 7.
 */
#include "framework/random_helper.h"

#include "engine/core/time.h"

#include <algorithm>
#include <numeric>
#include <random>

namespace Brackwell::Helpers {

namespace {
std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}
std::vector<int> Shuffled(int min, int count) {
    std::vector<int> run(static_cast<std::size_t>(std::max(count, 0)));
    std::iota(run.begin(), run.end(), min);
    std::shuffle(run.begin(), run.end(), Generator());
    return run;
}
} // namespace

int RandomHelper::Range(int min, int max) {
    std::vector<int> candidates = Shuffled(min, max);
    if (candidates.empty()) return min;
    // The run holds distinct numbers, so at most one equals _old and the search ends by the second
    // element; the front is taken only when the run is _old alone.
    auto pick = std::find_if(candidates.begin(), candidates.end(), [&](int n) { return n != _old; });
    _old = pick == candidates.end() ? candidates.front() : *pick;
    return _old;
}

std::vector<int> RandomHelper::RandomList(int min, int max, int count) {
    std::vector<int> run = Shuffled(min, max);
    if (count >= 0 && static_cast<std::size_t>(count) < run.size())
        run.resize(static_cast<std::size_t>(count));
    return run;
}

float InputHelper::GetKeyAxis(Axis axis, float from, bool pressed, float speed) {
    const float step = engine::Time::DeltaTime() * speed;
    if (axis == Axis::In) {
        // Near the end the value snaps: with a step of 0.05, 0.88 becomes 0.93 and the next call
        // returns 1.
        if (pressed) return from < 0.9f ? from + step : 1.0f;
        return from > 0.1f ? from - step : 0.0f;
    }
    if (axis == Axis::Out) {
        if (pressed) return from > -0.9f ? from - step : -1.0f;
        return from < -0.1f ? from + step : 0.0f;
    }
    return 0;
}

} // namespace Brackwell::Helpers

void Timekeeper::UpdateTime() {
    prevRealTime = thisRealTime;
    thisRealTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
}

float Timekeeper::deltaTime() const {
    const float scale = engine::Time::TimeScale();
    // Dividing undoes the scale: 0.008 at scale 0.5 gives 0.016. Scale 0 can't be divided by, so
    // the real clock is used.
    if (scale > 0) return engine::Time::DeltaTime() / scale;
    return static_cast<float>(engine::Time::RealtimeSinceStartup()) - prevRealTime;
}
