#pragma once
// A video as metadata: its length and frame rate (and picture size). Nothing is decoded.

#include "engine/core/assets.h"

#include <cstdint>

namespace engine {

class VideoClip : public Asset {
public:
    double length = 0; // seconds
    double frameRate = 30;
    int width = 0;
    int height = 0;

    std::uint64_t FrameCount() const;
};

} // namespace engine
