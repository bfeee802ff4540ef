#pragma once
// Textures as data: a name and a size in pixels, read from the data folder's metadata.

#include "engine/core/assets.h"

namespace engine {

class Texture : public Asset {
public:
    int width = 0;
    int height = 0;
};

class Texture2D : public Texture {};

} // namespace engine
