#pragma once
// The tile floor: the player must step once on each tile of the one right path and step off onto
// the floor's volume at its end.

#include "engine/core/behaviour.h"
#include "engine/core/event_list.h"

#include <vector>

namespace engine {
class Material;
}
class Tile;

class Ground : public engine::Behaviour {
public:
    static inline engine::Handle<Ground> instance;
    // Every tile of every floor listens here for a reset.
    static inline engine::EventList ResetTile;

    std::vector<engine::Handle<Tile>> tilesInfo;
    engine::EventList PuzzleComplete;
    bool isPuzzleComplete = false;
    engine::Handle<engine::Material> Glow;
    engine::Handle<engine::Material> Red;
    engine::Handle<engine::Material> Normal;
    engine::Handle<engine::Material> miniTileGlow;
    engine::Handle<engine::Material> MiniTileRed;
    engine::Handle<engine::Material> MiniTileNormal;

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void ResetPuzzles();
    void _PuzzleComplete();
    void SetAllTileRed();

private:
    bool PathIsRight() const;
};
