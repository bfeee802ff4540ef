#pragma once
// The full-screen blood overlay on the main camera; `bloodAmount` 0 shows none.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/render/texture.h"

#include <string>

namespace engine {
class Material;
}

class CameraBloodEffect : public engine::Behaviour {
public:
    engine::Handle<engine::Material> material;
    engine::Handle<engine::Texture> bloodTexture;
    engine::Handle<engine::Texture> bloodNormalMap;
    float bloodAmount = 0;
    float distortion = 1;
    // The overlay's shader; without one nothing is drawn.
    std::string bloodShader;

    // After the camera has drawn the frame.
    void LateUpdate() override;
};
