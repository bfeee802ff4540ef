/*
 * Reads and writes the screen part of the state that RenderSystem::Display returns. Nothing is
 * cached here, so every call works on the state current at that moment. The setters only store
 * values.
 */
#include "engine/render/screen.h"

#include "engine/core/log.h"
#include "engine/render/render_system.h"

namespace engine {

int Screen::Width() {
    return RenderSystem::Display().width;
}
int Screen::Height() {
    return RenderSystem::Display().height;
}
bool Screen::FullScreen() {
    return RenderSystem::Display().fullScreen;
}
void Screen::SetFullScreen(bool on) {
    RenderSystem::Display().fullScreen = on;
}

// A width or height of zero or less is logged and changes nothing, full-screen mode included.
void Screen::SetResolution(int width, int height, bool fullScreen) {
    if (width <= 0 || height <= 0) {
        Log::ErrorF("Screen.SetResolution: {} x {} is not a resolution", width, height);
        return;
    }
    DisplayState& d = RenderSystem::Display();
    d.width = width;
    d.height = height;
    d.fullScreen = fullScreen;
}

// Built from the current size with a fixed refresh rate of 60; it need not be in the Resolutions
// list.
Resolution Screen::CurrentResolution() {
    DisplayState& d = RenderSystem::Display();
    return {d.width, d.height, 60};
}
std::vector<Resolution> Screen::Resolutions() {
    return RenderSystem::Display().resolutions;
}
int Screen::SleepTimeout() {
    return RenderSystem::Display().sleepTimeout;
}
void Screen::SetSleepTimeout(int value) {
    RenderSystem::Display().sleepTimeout = value;
}
ScreenOrientation Screen::Orientation() {
    return RenderSystem::Display().orientation;
}
void Screen::SetOrientation(ScreenOrientation o) {
    RenderSystem::Display().orientation = o;
}

} // namespace engine
