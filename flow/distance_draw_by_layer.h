#pragma once
// Per-layer draw distances for the camera on this object. The rows are read once, when the
// component starts; the table is handed to the camera again every frame.
#include "engine/core/behaviour.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"

#include <array>
#include <vector>

class DistanceDrawByLayer : public engine::Behaviour {
public:
    struct CullingLayerInfo {
        int layerNumder = 0;
        float distance = 0;
    };
    std::vector<CullingLayerInfo> cullingLayerInfo;
    engine::Handle<engine::Camera> _camera;
    // One per layer; 0 keeps the camera's own far limit.
    std::array<float, 32> distances{};

    void Start() override;
    void Update() override;

private:
    void HandToCamera();
};
