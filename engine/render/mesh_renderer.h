#pragma once
// Draws the object's mesh with its materials.

#include "engine/render/renderer.h"

namespace engine {

class MeshRenderer : public Renderer {};

} // namespace engine
