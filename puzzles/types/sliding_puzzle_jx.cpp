/*
 * Keeps the board as a list with one entry per slot, row by row, holding a tile number or -1 for
 * the gap; the tile objects are moved to match it. A click runs from PuzzleBehaviour through
 * MoveTile, which changes the list, to MoveTileInSceneView, which shifts the object and then
 * checks for the solution. Loading and resetting replace the whole list and place each tile anew.
 */
#include "puzzles/types/sliding_puzzle_jx.h"

#include "puzzles/framework/canvas_d_jx.h"

using engine::Log;
using S = SlidingPuzzle_Jx;

VREX_REFLECT(SlidingPuzzle_Jx) {
    ReflectPuzzleTypeCommon(t);
    t.Field("_Raw", &S::_Raw);
    t.Field("_Column", &S::_Column);
    t.Field("positionList", &S::positionList);
    t.Field("refPositionList", &S::refPositionList);
    t.Field("a_TileMove", &S::a_TileMove);
    t.Field("a_TileMoveVolume", &S::a_TileMoveVolume);
    t.Field("b_PlaySound", &S::b_PlaySound);
    t.Field("randomNumber", &S::randomNumber);
    t.Method("puzzleSolved", &S::puzzleSolved);
    t.Method("CheckIfactionsWhenPuzzleIsSolved", &S::CheckIfactionsWhenPuzzleIsSolved);
    t.Method("InitMixPosition", &S::InitMixPosition);
    t.Method("InitPositionAfterLoading", &S::InitPositionAfterLoading);
}

void S::Start() {
    PuzzleTypeCommon::Start();
    // Moves change positionList, so the start arrangement is copied here first; resets and
    // rejected records return to it.
    refPositionList = positionList;
}

// With 9 slots and 8 tiles, a single gap leaves eight different numbers below 8, so no tile can be
// absent.
bool S::ValidBoard(const std::vector<int>& slots, int raws, int columns, std::size_t tiles) {
    if (raws <= 0 || columns <= 0 || slots.size() != static_cast<std::size_t>(raws * columns)) return false;
    std::vector<bool> seen(tiles, false);
    int gaps = 0;
    for (int v : slots) {
        if (v == -1) {
            ++gaps;
            continue;
        }
        if (v < 0 || static_cast<std::size_t>(v) >= tiles || seen[static_cast<std::size_t>(v)]) return false;
        seen[static_cast<std::size_t>(v)] = true;
    }
    return gaps == 1;
}

void S::PuzzleBehaviour() {
    if (b_PuzzleSolved) return;
    engine::Transform* picked = Picked();
    if (!picked) return;
    for (auto& tile : tilesList) {
        engine::GameObject* t = tile.Get();
        // The picked object is a tile's first child, not the tile itself, which is why
        // MoveTileInSceneView moves its parent.
        if (!t || t->transform().ChildCount() == 0 || t->transform().GetChild(0) != picked) continue;
        int k = IndexFromName(picked, "tile");
        if (k >= 0) MoveTile(picked, k);
    }
}

// Finds tile k's slot and swaps it with a neighbouring gap. With three columns and 0 1 2 3 4 5 -1
// 6 7, tile 3 is in slot 3 (row 1, column 0); the gap is at 3 + 3 = 6, so it goes "Down".
void S::MoveTile(engine::Transform* obj, int k) {
    std::size_t s = positionList.size();
    for (std::size_t i = 0; i < positionList.size(); ++i)
        if (positionList[i] == k) {
            s = i;
            break;
        }
    // A tile that is on no slot doesn't move: sliding it from slot 0 would overwrite that
    // slot's tile and make a second gap.
    if (s == positionList.size() || _Column <= 0) return;
    const int slot = static_cast<int>(s);
    const int row = slot / _Column, column = slot % _Column;
    auto gapAt = [&](int t) {
        return t >= 0 && static_cast<std::size_t>(t) < positionList.size() &&
               positionList[static_cast<std::size_t>(t)] == -1;
    };
    struct Try {
        bool exists;
        int target;
        const char* direction;
    };
    // The row and column tests stop a slide across an edge: slot 2 + 1 is slot 3, but that lies at
    // the start of the next row.
    const Try tries[] = {{row > 0, slot - _Column, "Up"},
                         {row < _Raw - 1, slot + _Column, "Down"},
                         {column < _Column - 1, slot + 1, "Right"},
                         {column > 0, slot - 1, "Left"}};
    for (const Try& t : tries) {
        if (!t.exists || !gapAt(t.target)) continue;
        // The list changes before the scene does, because MoveTileInSceneView ends with the solved
        // check, which reads it.
        positionList[static_cast<std::size_t>(t.target)] = k;
        positionList[s] = -1;
        MoveTileInSceneView(obj, t.direction);
        return;
    }
}

void S::MoveTileInSceneView(engine::Transform* obj, const std::string& direction) {
    Play(a_TileMove, a_TileMoveVolume);
    if (engine::Transform* tile = obj ? obj->Parent() : nullptr) {
        engine::Vector3 p = tile->LocalPosition();
        // 0.25 is also the slot spacing in PlaceTile; the two must agree, or a slid tile would
        // stand elsewhere than a loaded one.
        if (direction == "Up") p.y += 0.25f;
        if (direction == "Down") p.y -= 0.25f;
        if (direction == "Left") p.x -= 0.25f;
        if (direction == "Right") p.x += 0.25f;
        tile->SetLocalPosition({p.x, p.y, 0});
    }
    CheckIfactionsWhenPuzzleIsSolved();
}

void S::CheckIfactionsWhenPuzzleIsSolved() {
    bool solved = !positionList.empty();
    // The last slot is not compared: on a whole board, tiles in order everywhere else leave the
    // gap there.
    for (std::size_t i = 0; i + 1 < positionList.size(); ++i)
        if (positionList[i] != static_cast<int>(i)) solved = false;
    if (solved || CanvasD_Jx::AutoSolved()) puzzleSolved();
}

void S::puzzleSolved() {
    SolvedStep(true);
}

std::string S::ReturnSaveData() {
    std::string record = r_TrueFalse(b_PuzzleSolved) + "_";
    for (int v : positionList)
        record += std::to_string(v) + "_";
    return record;
}

void S::PlaceTile(int tile, std::size_t slot) {
    if (tile < 0 || static_cast<std::size_t>(tile) >= tilesList.size() || _Column <= 0) return;
    engine::GameObject* t = tilesList[static_cast<std::size_t>(tile)].Get();
    if (!t) return;
    const int s = static_cast<int>(slot);
    // Slot 0 is the origin and rows run downwards: with three columns, slot 7 is column 1, row 2,
    // so it lies at (0.25, -0.5).
    t->transform().SetLocalPosition(
        {0.25f * static_cast<float>(s % _Column), -0.25f * static_cast<float>(s / _Column), 0});
}

void S::saveSystemInitSceneObject(std::string s) {
    std::vector<std::string> parts = Split(s);
    if (s.empty()) {
        // Silences just this reset; F_ResetPuzzle turns the sound back on for the next one.
        b_PlaySound = false;
        F_ResetPuzzle();
    } else {
        // A record is outside input: only a whole board (every slot read, one gap, each tile
        // once) is taken; anything else gives the start arrangement, so no record can make a
        // second gap or lose a tile.
        std::vector<int> slots(refPositionList.size(), 0);
        // The first part is the solved flag, so nine slots need at least ten parts, and slot i is
        // read from part i + 1.
        bool readable = parts.size() >= slots.size() + 1;
        for (std::size_t i = 0; readable && i < slots.size(); ++i)
            readable = ParseInt(parts[i + 1], slots[i]);
        if (readable && ValidBoard(slots, _Raw, _Column, tilesList.size())) {
            // The list is replaced only after the whole record has passed, so a bad one never
            // leaves a half-read board.
            positionList = slots;
            InitPositionAfterLoading();
        } else {
            Log::WarningF("Sliding puzzle '{}': the record is not a whole board; it starts at its start",
                          gameObject().Name());
            b_PlaySound = false;
            F_ResetPuzzle();
        }
    }
    FinishLoad(parts, true);
}

void S::InitPositionAfterLoading() {
    // The gap has no object to place, so -1 is skipped.
    for (std::size_t slot = 0; slot < positionList.size(); ++slot)
        if (positionList[slot] != -1) PlaceTile(positionList[slot], slot);
}

void S::F_ResetPuzzle() {
    if (b_PlaySound) Play(a_Reset, a_ResetVolume);
    b_PlaySound = true;
    InitMixPosition();
}

void S::InitMixPosition() {
    positionList = refPositionList;
    for (std::size_t slot = 0; slot < refPositionList.size(); ++slot)
        if (refPositionList[slot] != -1) PlaceTile(refPositionList[slot], slot);
}
