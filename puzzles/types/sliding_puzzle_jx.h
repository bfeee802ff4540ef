#pragma once
// A sliding-tile board: tiles fill a grid of slots but one gap, a clicked tile next to the gap
// slides into it, and the puzzle is solved when every tile stands in its own slot.

#include "puzzles/types/puzzle_type_common.h"

class SlidingPuzzle_Jx : public PuzzleTypeCommon {
public:
    int _Raw = 3;
    int _Column = 3;
    std::vector<int> positionList;
    std::vector<int> refPositionList;
    engine::Handle<engine::AudioClip> a_TileMove;
    float a_TileMoveVolume = 1;
    bool b_PlaySound = true;
    int randomNumber = 1000;

    SlidingPuzzle_Jx() { kind = "Sliding puzzle"; }

    std::string ReturnSaveData() override;
    void saveSystemInitSceneObject(std::string s_ObjectDatas) override;
    void F_ResetPuzzle() override;
    void PuzzleBehaviour() override;
    void puzzleSolved();
    void CheckIfactionsWhenPuzzleIsSolved();
    void MoveTile(engine::Transform* obj, int selectedObj);
    void MoveTileInSceneView(engine::Transform* obj, const std::string& direction);
    void InitMixPosition();
    void InitPositionAfterLoading();

    // A board is whole when it has one slot per place, exactly one gap and each tile once.
    static bool ValidBoard(const std::vector<int>& slots, int raws, int columns, std::size_t tiles);

    void Start() override;

private:
    void PlaceTile(int tile, std::size_t slot);
};
