#pragma once
// A full-screen pass drawn by a material after the camera on the same object (the blood
// overlay, the glow); its material's properties are what the game animates.

#include "engine/core/behaviour.h"
#include "engine/render/material.h"

namespace engine {

class FullScreenEffect : public Behaviour {
public:
    Handle<engine::Material> material;
};

} // namespace engine
