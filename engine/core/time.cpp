/*
 * Reads and writes the clock fields of the current Runtime, keeping no state here, so values
 * follow whichever Runtime is current.
 */
#include "engine/core/time.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

namespace engine {

float Time::TimeScale() {
    return Runtime::Current().timeScale;
}

void Time::SetTimeScale(float scale) {
    // Both 0 and 100 are accepted; a refused scale leaves the old one in place.
    if (scale < 0 || scale > 100) {
        Log::ErrorF("Time scale is out of range. Needs to be between 0 and 100, not {}", scale);
        return;
    }
    Runtime::Current().timeScale = scale;
}

float Time::DeltaTime() {
    Runtime& rt = Runtime::Current();
    // With a fixed step of 0.02 and a frame of 0.016, code inside a step gets 0.02 and code
    // outside it 0.016.
    return rt.inFixedStep ? rt.fixedDeltaTime : rt.deltaTime;
}

float Time::UnscaledDeltaTime() {
    return Runtime::Current().unscaledDeltaTime;
}
float Time::FixedDeltaTime() {
    return Runtime::Current().fixedDeltaTime;
}

void Time::SetFixedDeltaTime(float step) {
    // Zero is refused too, and the old step stays.
    if (step <= 0) {
        Log::Error("The fixed step must be greater than 0");
        return;
    }
    Runtime::Current().fixedDeltaTime = step;
}

float Time::GameTime() {
    return static_cast<float>(Runtime::Current().gameTime);
}
float Time::UnscaledTime() {
    return static_cast<float>(Runtime::Current().unscaledTime);
}
double Time::RealtimeSinceStartup() {
    return Runtime::Current().realtime;
}
long long Time::FrameCount() {
    return Runtime::Current().frameCount;
}
bool Time::InFixedStep() {
    return Runtime::Current().inFixedStep;
}

} // namespace engine
