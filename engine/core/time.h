#pragma once
// The frame clock. It is driven from outside: fixed steps in tests, the wall clock when
// playing live.

namespace engine {

class Time {
public:
    static float TimeScale();
    static void SetTimeScale(float scale);
    // Scaled frame time; inside a physics step, the fixed step length.
    static float DeltaTime();
    static float UnscaledDeltaTime();
    static float FixedDeltaTime();
    static void SetFixedDeltaTime(float step);
    // Scaled game time since start.
    static float GameTime();
    static float UnscaledTime();
    static double RealtimeSinceStartup();
    static long long FrameCount();
    static bool InFixedStep();
};

} // namespace engine
