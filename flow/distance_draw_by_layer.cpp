/*
 * Builds a table of 32 per-layer distances from the configured rows and copies it into the
 * camera's layerCullDistances. Start fills the table, so a row edited later has no effect, while a
 * change made to distances itself reaches the camera with the next Update.
 */
#include "flow/distance_draw_by_layer.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"

#include <string>

VREX_REFLECT(DistanceDrawByLayer::CullingLayerInfo) {
    t.Field("layerNumder", &DistanceDrawByLayer::CullingLayerInfo::layerNumder);
    t.Field("distance", &DistanceDrawByLayer::CullingLayerInfo::distance);
}

VREX_REFLECT(DistanceDrawByLayer) {
    t.Base<engine::Behaviour>();
    t.Field("cullingLayerInfo", &DistanceDrawByLayer::cullingLayerInfo);
}

void DistanceDrawByLayer::Start() {
    _camera.Reset(GetComponent<engine::Camera>());
    distances.fill(0);
    for (const CullingLayerInfo& row : cullingLayerInfo) {
        if (row.layerNumder < 0 || row.layerNumder >= static_cast<int>(distances.size())) {
            engine::Log::Error("[DrawDistance] " + Name() + ": layer " + std::to_string(row.layerNumder) +
                               " is not a layer (0 to 31); its row is skipped");
            continue;
        }
        // When two rows name the same layer, the later one wins.
        distances[static_cast<std::size_t>(row.layerNumder)] = row.distance;
    }
    HandToCamera();
}

void DistanceDrawByLayer::Update() {
    HandToCamera();
}

void DistanceDrawByLayer::HandToCamera() {
    if (engine::Camera* camera = _camera.Get())
        camera->layerCullDistances.assign(distances.begin(), distances.end());
}
