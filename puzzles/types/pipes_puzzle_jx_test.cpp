// The pipe tiles: which sides each tile opens, the flow over whole boards, and the board of the
// sample house played through its puzzle camera.
#include "puzzles/types/pipes_puzzle_jx.h"

#include "engine/storage/stored_settings.h"
#include "puzzles/types/puzzle_types_test_support.h"

#include <cmath>

namespace {
// One board for the flow test. The lists hold one entry per tile, row by row, while the start and
// end are small grid cells, not tile indexes.
struct Board {
    int columns;
    std::vector<int> kinds;
    std::vector<int> rotations;
    int startX, startY, endX, endY;
    bool flows;
    const char* what;
};

// Fills just the fields the flow test reads and calls it directly, so no scene, tile objects or
// Start are needed. The tile count comes from the number of kinds.
bool Flows(const Board& b) {
    PipesPuzzle_Jx p;
    p._Column = b.columns;
    p._NumberOfKey = static_cast<int>(b.kinds.size());
    p.PipesTypeList = b.kinds;
    p.inGamePipesPositionList = b.rotations;
    p.mazeStartTileX = b.startX;
    p.mazeStartTileY = b.startY;
    p.mazeEndTileX = b.endX;
    p.mazeEndTileY = b.endY;
    return p.createPuzzleArray();
}
} // namespace

// Checks the exits table and the direction of turning: a bend open up and right at rotation 0 must
// open right and down at rotation 1.
TEST(PipesPuzzle, EachKindOpensItsSidesAndTurnsClockwise) {
    PipesPuzzle_Jx p;
    // Tile i is of kind i, so a case's tile number is also its kind.
    p.PipesTypeList = {0, 1, 2, 3, 4};
    using E = std::array<bool, 4>; // up, right, down, left
    struct Case {
        int tile, rotation;
        E exits;
    } cases[] = {
        {0, 2, {false, false, false, false}}, {1, 0, {true, false, true, false}},
        {1, 1, {false, true, false, true}},   {2, 0, {true, true, true, false}},
        {2, 2, {true, false, true, true}},    {2, 3, {true, true, false, true}},
        {3, 0, {true, true, false, false}},   {3, 1, {false, true, true, false}},
        {3, 3, {true, false, false, true}},   {4, 1, {true, true, true, true}},
    };
    for (const Case& c : cases) {
        p.inGamePipesPositionList.assign(5, 0);
        p.inGamePipesPositionList[static_cast<std::size_t>(c.tile)] = c.rotation;
        EXPECT_EQ(p.b_returnValidExitPosition(c.tile), c.exits) << "kind " << c.tile << " at " << c.rotation;
    }
    // Tile 1 is a straight with a valid kind, so only the rotation 7 can close it. Wrapped to 7 %
    // 4 = 3 it would open left and right, and the check would fail.
    p.inGamePipesPositionList = {0, 7, 0, 0, 0};
    EXPECT_EQ(p.b_returnValidExitPosition(1), (E{false, false, false, false}))
        << "a rotation off the table opens nothing";
}

// In the first board the water runs (2, 2), (3, 2), (4, 2), (5, 2). In the second the right-hand
// straight stands up, so (4, 2) is a wall and the flow stops at (3, 2). In the last, ten tiles
// make three rows and a grid 11 cells high, so row 11, where the tenth tile's centre would be, is
// outside.
TEST(PipesPuzzle, WaterFlowsOnlyThroughConnectedTiles) {
    // Cells: the centre of the tile in column c and row r is (3c + 2, 3r + 2).
    const Board boards[] = {
        {2, {1, 1}, {1, 1}, 2, 2, 5, 2, true, "two straights side by side, both across"},
        {2, {1, 1}, {1, 0}, 2, 2, 5, 2, false, "a straight across beside one standing up"},
        {3,
         {3, 1, 3, 0, 0, 1, 0, 0, 1},
         {1, 1, 2, 0, 0, 0, 0, 0, 0},
         2,
         2,
         8,
         8,
         true,
         "a bend and down the side"},
        {3,
         {3, 1, 3, 0, 0, 1, 0, 0, 1},
         {1, 1, 1, 0, 0, 0, 0, 0, 0},
         2,
         2,
         8,
         8,
         false,
         "the bend turned away: a dead end"},
        {2, {3, 3, 3, 3}, {1, 2, 0, 3}, 2, 2, 5, 5, true, "a closed loop of four bends"},
        {3,
         {3, 3, 0, 3, 3, 0, 0, 0, 1},
         {1, 2, 0, 0, 3, 0, 0, 0, 0},
         2,
         2,
         8,
         8,
         false,
         "a loop that never reaches the end"},
        {3,
         {4, 4, 4, 4, 0, 4, 4, 4, 4},
         {0, 0, 0, 0, 0, 0, 0, 0, 0},
         2,
         2,
         8,
         8,
         true,
         "round a hole in the middle"},
        {2, {1, 1}, {1, 1}, 2, 2, 2, 2, true, "start and end the same cell"},
        {2, {1, 1}, {1, 1}, 1, 1, 5, 2, false, "a start on a tile's corner wall"},
        {2, {1, 1}, {1, 1}, 2, 2, 0, 0, false, "an end on the border that the water can't reach"},
        {2, {1, 1}, {1, 1}, -5, 40, 5, 2, false, "a start outside the board"},
        {3,
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
         2,
         2,
         2,
         11,
         false,
         "the tenth tile of three columns lies outside the grid"},
    };
    for (const Board& b : boards)
        EXPECT_EQ(Flows(b), b.flows) << b.what;
}

// Plays a whole board by clicks: the fixed start tile, a linked pair, a reset, then the winning
// turns and the record they leave.
TEST(PipesPuzzle, TheHouseBoardTurnsTilesKeepsItsEndsAndSolvesOnce) {
    PuzzleRoomScene k;
    k.EnterPuzzle("PipesPuzzle");
    auto* pipes = k.Type<PipesPuzzle_Jx>("PipesPuzzle");
    ASSERT_NE(pipes, nullptr);
    EXPECT_EQ(pipes->inGamePipesPositionList, (std::vector<int>{1, 0, 0, 1, 0, 1, 3, 1, 0}))
        << "the start and end tiles stand at their solution rotations";
    k.Click("PipesPuzzle", "Tiles/0/Part");
    EXPECT_EQ(pipes->inGamePipesPositionList[0], 1) << "the start tile never turns";
    // One click moves tile 3 from 1 to 2 and its linked tile 4 from 0 to 1.
    k.Click("PipesPuzzle", "Tiles/3/Part");
    EXPECT_EQ(pipes->inGamePipesPositionList[3], 2);
    EXPECT_EQ(pipes->inGamePipesPositionList[4], 1) << "tile 4 is linked to tile 3";
    // Rotation 2 is set as -180 degrees and expected back as 180; the remainder drops whole turns.
    // The tile object sits below the clicked Part, which itself is not turned.
    EXPECT_NEAR(
        std::fmod(k.Part("PipesPuzzle", "Tiles/3/Part/Tile")->transform().LocalEulerAngles().z, 360.0f), 180,
        0.01f);
    k.Click("PipesPuzzle", "StateButtons/btnPuzzleReset");
    EXPECT_EQ(pipes->inGamePipesPositionList, (std::vector<int>{1, 0, 0, 1, 0, 1, 3, 1, 0}));
    // From the start rotations, tile 1 goes from 0 to 1 and tile 2, clicked twice, from 0 to 2.
    // The path is still broken at tile 5.
    for (const char* tile : {"Tiles/1/Part", "Tiles/2/Part", "Tiles/2/Part"})
        k.Click("PipesPuzzle", tile);
    EXPECT_FALSE(pipes->b_PuzzleSolved);
    // Tile 5 goes from 1 to 2 and completes the path, so this single click must also trigger the
    // solved step.
    k.Click("PipesPuzzle", "Tiles/5/Part");
    EXPECT_TRUE(pipes->b_PuzzleSolved);
    EXPECT_EQ(engine::StoredSettings::GetInt("Puzzle4"), 1);
    EXPECT_EQ(pipes->ReturnSaveData(), "T_1_1_2_1_0_2_3_1_0_");
}

// Loads each record and saves it again, so reading and writing are checked against each other. The
// second record stays solved although its rotations are not tested for flow: on loading, the flag
// alone decides.
TEST(PipesPuzzle, RecordsRestoreTheBoardAndBadOnesGiveTheStart) {
    PuzzleRoomScene k;
    k.f.Frames(3);
    auto* pipes = k.Type<PipesPuzzle_Jx>("PipesPuzzle");
    struct Case {
        const char* record;
        const char* after;
    } cases[] = {
        {"F_1_1_2_1_0_2_3_1_0_", "F_1_1_2_1_0_2_3_1_0_"},
        {"T_1_3_3_3_3_3_3_3_0_", "T_1_3_3_3_3_3_3_3_0_"},
        {"F_2_1_1_1_1_1_1_1_3_", "F_1_1_1_1_1_1_1_1_0_"}, // the start and end tiles keep theirs
        {"F_1_9_x_-1_", "F_1_0_0_1_0_1_3_1_0_"},          // bad and missing rotations: the start
        {"", "F_1_0_0_1_0_1_3_1_0_"},
    };
    for (const Case& c : cases) {
        // Loading sets this flag for a "T" record but does not clear it for an "F" one, so without
        // this line the cases after the solved one would save as "T".
        pipes->b_PuzzleSolved = false;
        // An empty record keeps rotations already present, so the last case would otherwise return
        // the board of the case before it.
        pipes->inGamePipesPositionList.clear();
        pipes->saveSystemInitSceneObject(c.record);
        EXPECT_EQ(pipes->ReturnSaveData(), c.after) << c.record;
    }
}
