#pragma once
// Plays a sprite sheet on a flat object by stepping the texture offset of its shared material
// (every object with that material animates together), optionally turning the sheet to face
// the camera.
#include "engine/core/behaviour.h"

namespace engine {
class Camera;
}

class AnimatedTiledTexture : public engine::Behaviour {
public:
    engine::Handle<engine::Camera> mainCamera;
    int columns = 2;
    int rows = 2;
    float framesPerSecond = 10;
    bool lookAtPlayer = true;
    bool faceRotation = false;
    int index = 0;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    engine::Routine UpdateTiling();
    bool SheetIsValid() const;
    engine::RoutineHandle tiling;
};
