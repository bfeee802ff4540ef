#pragma once
// Draws a mesh bent by the skeleton of an animated model.

#include "engine/render/renderer.h"

namespace engine {

class SkinnedMeshRenderer : public Renderer {
public:
    bool updateWhenOffscreen = false;
};

} // namespace engine
