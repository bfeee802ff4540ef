/*
 * Judges the tiles recorded in tilesInfo when a collider enters the floor's trigger, then either
 * completes the puzzle or paints those tiles red. Awake publishes this floor as the shared
 * instance and empties the record, as ResetPuzzles does later. Once the puzzle is complete,
 * further entries and resets are ignored.
 */
#include "world/ground.h"

#include "engine/core/reflect.h"
#include "engine/physics/collider.h"
#include "engine/render/material.h"
#include "world/tile.h"

#include <algorithm>

VREX_REFLECT(Ground) {
    t.Base<engine::Behaviour>();
    t.Field("PuzzleComplete", &Ground::PuzzleComplete);
    t.Field("isPuzzleComplete", &Ground::isPuzzleComplete);
    t.Field("Glow", &Ground::Glow);
    t.Field("Red", &Ground::Red);
    t.Field("Normal", &Ground::Normal);
    t.Field("miniTileGlow", &Ground::miniTileGlow);
    t.Field("MiniTileRed", &Ground::MiniTileRed);
    t.Field("MiniTileNormal", &Ground::MiniTileNormal);
    t.Method("ResetPuzzles", &Ground::ResetPuzzles);
    t.Method("_PuzzleComplete", &Ground::_PuzzleComplete);
    t.Method("SetAllTileRed", &Ground::SetAllTileRed);
}

void Ground::Awake() {
    instance.Reset(this);
    tilesInfo.clear();
}

void Ground::ResetPuzzles() {
    if (isPuzzleComplete) return;
    ResetTile.Invoke();
    tilesInfo.clear();
}

void Ground::OnTriggerEnter(engine::Collider& other) {
    if (isPuzzleComplete) return;
    engine::Log::Info(other.gameObject().Name() + "entered here  ");
    // With fewer than two tiles recorded the entry counts as neither right nor wrong. This also
    // guarantees that PathIsRight can call back() on a non-empty list.
    if (tilesInfo.size() < 2) return;
    if (PathIsRight())
        _PuzzleComplete();
    else
        SetAllTileRed();
}

// The end tile must come last, both numbered tiles must appear before it in either order, and no
// recorded tile may be red. So 1, 2, End passes, while 1, End fails for want of "Tile On_2".
bool Ground::PathIsRight() const {
    auto named = [](const engine::Handle<Tile>& t, const char* name) {
        return t && t->gameObject().Name() == name;
    };
    auto contains = [&](const char* name) {
        return std::any_of(tilesInfo.begin(), tilesInfo.end(), [&](auto& t) { return named(t, name); });
    };
    const bool anyRed =
        std::any_of(tilesInfo.begin(), tilesInfo.end(), [](auto& t) { return t && t->isRed; });
    return named(tilesInfo.back(), "Tile On_End") && !anyRed && contains("Tile On_1") &&
           contains("Tile On_2");
}

void Ground::_PuzzleComplete() {
    // Set before the event runs, so a listener that calls ResetPuzzles cannot clear the finished
    // floor.
    isPuzzleComplete = true;
    engine::Log::Info("Puzzle complete");
    PuzzleComplete.Invoke();
}

void Ground::SetAllTileRed() {
    engine::Log::Info("Path was not correct, start Again to find correct path ");
    // Tiles that no longer exist are skipped, and the record itself stays until ResetPuzzles
    // clears it.
    for (const auto& t : tilesInfo)
        if (Tile* tile = t.Get()) tile->SetLook(Red.Get(), MiniTileRed.Get());
}
