#pragma once
// A picture cut from a texture, as data: its size in pixels and its texture.

#include "engine/core/assets.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class Sprite : public Asset {
public:
    Handle<Texture2D> texture;
    int width = 0;
    int height = 0;
    float pixelsPerUnit = 100;
    Vector2 pivot{0.5f, 0.5f};
};

} // namespace engine
