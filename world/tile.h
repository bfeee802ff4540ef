#pragma once
// One tile of the tile floor: it glows when first stepped on and turns red on a second step.

#include "engine/core/behaviour.h"

namespace engine {
class Material;
class MeshRenderer;
} // namespace engine

class Tile : public engine::Behaviour {
public:
    engine::Handle<engine::MeshRenderer> miniTileRendrer;
    engine::Handle<engine::MeshRenderer> renderer;
    bool isPlayerEntered = false;
    bool isRed = false;

    void Start() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void ResetTile();
    // The tile's look and that of its small copy.
    void SetLook(engine::Material* tile, engine::Material* mini);

private:
    int resetListener = 0;
};
