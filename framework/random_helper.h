#pragma once
// Random picks that never repeat the owner's previous pick; each owner keeps its own.
#include <vector>

namespace Brackwell::Helpers {

class RandomHelper {
public:
    int _old = 0;
    // One of the `max` whole numbers from `min` (the second argument is a count), never the last
    // result. With no other candidate left, the one there is (or `min` for a count of 0).
    int Range(int min, int max);
    // The run of `max` numbers from `min` in random order, cut to `count`.
    static std::vector<int> RandomList(int min, int max, int count);
};

enum class Axis { In = 0, Out = 1 };

class InputHelper {
public:
    // One step of a keyboard axis toward its target; the step is frame time × speed.
    static float GetKeyAxis(Axis axis, float from, bool pressed, float speed);
};

} // namespace Brackwell::Helpers

// Frame time that ignores the time scale, so spinners turn while the game is paused.
class Timekeeper {
public:
    float prevRealTime = 0;
    float thisRealTime = 0;
    // Once each frame, before reading deltaTime.
    void UpdateTime();
    float deltaTime() const;
};
