/*
 * Changes a tile's look as the player steps on it and records the first step with the shared
 * Ground. OnTriggerEnter moves the tile from normal to glowing to red, and ResetTile, called
 * through Ground's static event, takes it back. The materials come from the Ground instance, so
 * without one a step changes nothing.
 */
#include "world/tile.h"

#include "engine/core/reflect.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "world/ground.h"

VREX_REFLECT(Tile) {
    t.Base<engine::Behaviour>();
    t.Field("miniTileRendrer", &Tile::miniTileRendrer);
    t.Field("isPlayerEntered", &Tile::isPlayerEntered);
    t.Field("isRed", &Tile::isRed);
    t.Method("ResetTile", &Tile::ResetTile);
}

void Tile::Start() {
    isRed = false;
    isPlayerEntered = false;
    renderer = GetComponent<engine::MeshRenderer>();
    engine::Handle<Tile> self(this);
    resetListener = Ground::ResetTile.AddListener([self] {
        if (Tile* t = self.Get()) t->ResetTile();
    });
}

void Tile::OnDestroy() {
    // The number stays 0 until Start has subscribed, so a tile destroyed before that has nothing
    // to remove.
    if (resetListener) Ground::ResetTile.RemoveListener(resetListener);
}

void Tile::SetLook(engine::Material* tile, engine::Material* mini) {
    if (engine::MeshRenderer* r = renderer.Get()) r->SetMaterial(tile);
    if (engine::MeshRenderer* r = miniTileRendrer.Get()) r->SetMaterial(mini);
}

void Tile::ResetTile() {
    isRed = false;
    isPlayerEntered = false;
    // The flags are cleared even when there is no Ground to supply the normal look.
    if (Ground* ground = Ground::instance.Get()) SetLook(ground->Normal.Get(), ground->MiniTileNormal.Get());
    engine::Log::Info("Resetting tile");
}

void Tile::OnTriggerEnter(engine::Collider& other) {
    Ground* ground = Ground::instance.Get();
    if (!ground || ground->isPuzzleComplete || !other.gameObject().CompareTag("Player")) return;
    if (!isPlayerEntered) {
        SetLook(ground->Glow.Get(), ground->miniTileGlow.Get());
        engine::Log::Info("Set Green Player Entered Once and tile aded");
        // Only the first step after a reset adds the tile; further steps just mark it red.
        ground->tilesInfo.emplace_back(this);
    } else {
        isRed = true;
        SetLook(ground->Red.Get(), ground->MiniTileRed.Get());
        engine::Log::Info("set red, player entered twise ");
    }
    isPlayerEntered = true;
}
