#include "engine/core/screen.h"

#include <algorithm>
#include <atomic>

namespace engine {
namespace {
// A phone in landscape; a process-wide value, like the display it stands for.
std::atomic<int> width{1920};
std::atomic<int> height{1080};
} // namespace

int Screen::Width() {
    return width.load();
}
int Screen::Height() {
    return height.load();
}
void Screen::SetResolution(int w, int h) {
    width = std::max(1, w);
    height = std::max(1, h);
}
float Screen::Dpi() {
    return 326.0f;
}

} // namespace engine
