/*
 * Derives a clip's frame count and registers its fields by name.
 */
#include "engine/video/video_clip.h"

#include "engine/core/reflect.h"

#include <cmath>

namespace engine {

std::uint64_t VideoClip::FrameCount() const {
    if (length <= 0 || frameRate <= 0) return 0;
    // Rounds to the nearest frame: 2.5 s at 29.97 is 74.925, so 75.
    return static_cast<std::uint64_t>(std::llround(length * frameRate));
}

VREX_REFLECT(VideoClip) {
    t.Field("length", &VideoClip::length);
    t.Field("frameRate", &VideoClip::frameRate);
    t.Field("width", &VideoClip::width);
    t.Field("height", &VideoClip::height);
}

} // namespace engine
