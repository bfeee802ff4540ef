#pragma once
// The device screen: its size in pixels, full-screen mode, supported resolutions, the sleep
// time-out and orientation. The size comes from the project settings' "screen" section
// ({"width":1920,"height":1080,"fullScreen":true,"resolutions":[[1280,720],...]}); a test or the
// runner may override it.

#include <vector>

namespace engine {

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 60;
};

// Values of Screen::SleepTimeout besides a number of seconds.
struct SleepTimeout {
    static constexpr int NeverSleep = -1;
    static constexpr int SystemSetting = -2;
};

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, AutoRotation };

class Screen {
public:
    static int Width();
    static int Height();
    static bool FullScreen();
    static void SetFullScreen(bool on);
    static void SetResolution(int width, int height, bool fullScreen);
    static void SetResolution(int width, int height) { SetResolution(width, height, FullScreen()); }
    static float Dpi() { return 326.0f; }
    static Resolution CurrentResolution();
    static std::vector<Resolution> Resolutions();
    static int SleepTimeout();
    static void SetSleepTimeout(int value);
    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation o);
};

} // namespace engine
