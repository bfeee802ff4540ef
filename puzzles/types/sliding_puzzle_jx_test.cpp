// The sliding tiles of the sample house: only a tile beside the gap slides, the board in order
// solves, and no record can leave the board with a lost tile or a second gap.
#include "puzzles/types/sliding_puzzle_jx.h"

#include "engine/storage/stored_settings.h"
#include "puzzles/types/puzzle_types_test_support.h"

namespace {
std::string Click(PuzzleRoomScene& k, int tile) {
    k.Click("SlidingPuzzle", "Board/Tile" + std::to_string(tile) + "/" + std::to_string(tile));
    return k.Type<SlidingPuzzle_Jx>("SlidingPuzzle")->ReturnSaveData();
}
} // namespace

TEST(SlidingPuzzle, OnlyTilesBesideTheGapSlideAndTheBoardInOrderSolves) {
    PuzzleRoomScene k;
    k.EnterPuzzle("SlidingPuzzle");
    auto* sliding = k.Type<SlidingPuzzle_Jx>("SlidingPuzzle");
    EXPECT_EQ(sliding->ReturnSaveData(), "F_0_1_2_3_4_5_-1_6_7_");
    EXPECT_EQ(Click(k, 7), "F_0_1_2_3_4_5_-1_6_7_") << "tile 7 is not beside the gap";
    EXPECT_EQ(Click(k, 3), "F_0_1_2_-1_4_5_3_6_7_") << "tile 3 slides down into the gap";
    engine::Vector3 at = k.Part("SlidingPuzzle", "Board/Tile3")->transform().LocalPosition();
    EXPECT_NEAR(at.x, 0, 1e-5f);
    EXPECT_NEAR(at.y, -0.5f, 1e-5f) << "slot 6 is in the bottom row";
    k.Click("SlidingPuzzle", "StateButtons/btnPuzzleReset");
    EXPECT_EQ(sliding->ReturnSaveData(), "F_0_1_2_3_4_5_-1_6_7_");
    EXPECT_EQ(Click(k, 6), "F_0_1_2_3_4_5_6_-1_7_");
    EXPECT_FALSE(sliding->b_PuzzleSolved);
    EXPECT_EQ(Click(k, 7), "T_0_1_2_3_4_5_6_7_-1_");
    EXPECT_TRUE(sliding->b_PuzzleSolved);
    EXPECT_EQ(engine::StoredSettings::GetInt("Puzzle5"), 1);
    EXPECT_EQ(Click(k, 7), "T_0_1_2_3_4_5_6_7_-1_") << "a solved board stays";
}

TEST(SlidingPuzzle, RecordsRestoreTheBoardAndNoRecordMakesTwoGaps) {
    PuzzleRoomScene k;
    k.f.Frames(3);
    auto* sliding = k.Type<SlidingPuzzle_Jx>("SlidingPuzzle");
    const std::string start = "F_0_1_2_3_4_5_-1_6_7_";
    struct Case {
        const char* record;
        std::string after;
    } cases[] = {
        {"F_0_1_2_3_4_5_6_-1_7_", "F_0_1_2_3_4_5_6_-1_7_"},
        {"F_-1_7_6_5_4_3_2_1_0_", "F_-1_7_6_5_4_3_2_1_0_"},
        {"F_0_1_2_3_4_5_6_-1_-1_", start}, // two gaps
        {"F_0_0_2_3_4_5_6_-1_7_", start},  // a tile twice
        {"F_0_1_2_3_4_5_6_-1_9_", start},  // no such tile
        {"F_0_1_2_3_", start},             // short
        {"F_0_1_2_3_4_5_6_-1_x_", start},
        {"", start},
    };
    for (const Case& c : cases) {
        sliding->saveSystemInitSceneObject(c.record);
        EXPECT_EQ(sliding->ReturnSaveData(), c.after) << c.record;
    }
    // Tile 0 is on no slot of this board: clicking it must not slide slot 0's tile away.
    sliding->positionList = {1, -1, 2, 3, 4, 5, 6, 7, 7};
    sliding->MoveTile(nullptr, 0);
    EXPECT_EQ(sliding->positionList, (std::vector<int>{1, -1, 2, 3, 4, 5, 6, 7, 7}));
    sliding->saveSystemInitSceneObject("T_0_1_2_3_4_5_6_7_-1_");
    EXPECT_TRUE(sliding->b_PuzzleSolved);
    EXPECT_NEAR(k.Part("SlidingPuzzle", "Board/Tile7")->transform().LocalPosition().x, 0.25f, 1e-5f);
}
