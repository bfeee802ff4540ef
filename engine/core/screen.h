#pragma once
// The size of the game's screen in pixels. There is no window: the runner and tests choose the
// size, and the UI lays its screen-space canvases out against it.

namespace engine {

class Screen {
public:
    static int Width();
    static int Height();
    // Sizes below one pixel are clamped to one.
    static void SetResolution(int width, int height);
    static float Dpi();
};

} // namespace engine
