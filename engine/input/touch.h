#pragma once
// One finger on the screen, as the game reads it each frame.

#include "engine/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0}; // movement since the previous frame
    float deltaTime = 0;         // time since the previous change
    int tapCount = 1;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
