#pragma once
// A board of square pipe tiles: each click turns a tile (and its linked tiles) a quarter turn,
// and the puzzle is solved when water can flow from the start cell to the end cell. The flow is
// tested on a grid of small cells, three by three per tile, so neighbouring tiles connect only
// when both open towards each other.

#include "puzzles/types/puzzle_type_common.h"

#include <array>

class PipesPuzzle_Jx : public PuzzleTypeCommon {
public:
    struct LinkPipes {
        std::vector<int> _PipesList;
    };
    // Small cells of the flow test: true is a wall.
    struct Grid {
        int width = 0;
        int height = 0;
        std::vector<bool> wall;
        bool Wall(int x, int y) const { return wall[static_cast<std::size_t>(y * width + x)]; }
    };

    int _Column = 3;
    int _NumberOfKey = 10;
    std::vector<int> PipesTypeList;
    std::vector<int> PipesPositionList;
    std::vector<int> PipesSolutionList;
    int startTile = 0;
    int endTile = 0;
    int mazeStartTileX = 0;
    int mazeStartTileY = 0;
    int mazeEndTileX = 0;
    int mazeEndTileY = 0;
    std::vector<int> inGamePipesPositionList;
    std::vector<LinkPipes> linkPipes;
    int HowManyPipesPosition = 2;

    PipesPuzzle_Jx();

    std::string ReturnSaveData() override;
    void saveSystemInitSceneObject(std::string s_ObjectDatas) override;
    void F_ResetPuzzle() override;
    void PuzzleBehaviour() override;
    void puzzleSolved();
    void CheckIfPuzzleSolved();
    void movePipes(engine::Transform* objPIVOT, int number);
    void initCurrentPosition(const std::string& s_SaveState);
    bool createPuzzleArray();
    // Up, right, down, left.
    std::array<bool, 4> b_returnValidExitPosition(int selectedPosition) const;
    bool b_checkIfPuzzleCouldbeSolved(const Grid& grid, std::vector<bool>& visited, int x, int y, int endX,
                                      int endY) const;
    Grid BuildGrid() const;

    void Start() override;

private:
    void SetTileAngle(std::size_t tile);
    std::vector<int> StartRotations() const;
};
