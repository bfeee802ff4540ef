// The lever puzzle of the sample house: levers swing between their end positions, linked levers
// follow, lights show the levers at their solution, and records restore the row.
#include "puzzles/types/lever_puzzle_jx.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "engine/storage/stored_settings.h"
#include "puzzles/types/puzzle_types_test_support.h"

namespace {
// A light is judged by the emission colour of its material: white when lit and black when not, the
// defaults of Emission_On and Emission_Off.
engine::Color LightOf(LeverPuzzle_Jx* levers, int i) {
    return levers->lightList[static_cast<std::size_t>(i)]->GetMaterial()->GetColor("_EmissionColor");
}
} // namespace

TEST(LeverPuzzle, ClicksSwingLeversAndTheirLinksLightTheRightOnesAndSolveOnce) {
    PuzzleRoomScene k;
    k.EnterPuzzle("LeverPuzzle");
    auto* levers = k.Type<LeverPuzzle_Jx>("LeverPuzzle");
    k.Click("LeverPuzzle", "Levers/0/Lever");
    EXPECT_EQ(levers->inGameLeverPositionList, (std::vector<int>{1, 1, 0}))
        << "lever 0 moves lever 1 with it";
    // Lever 1 was carried to position 1 but its solution is 2, so only the light of lever 0 glows.
    EXPECT_EQ(LightOf(levers, 0), engine::Color(1, 1, 1, 1)) << "at its solution";
    EXPECT_EQ(LightOf(levers, 1), engine::Color(0, 0, 0, 1));
    EXPECT_NEAR(k.Part("LeverPuzzle", "Levers/0/Lever")->transform().LocalEulerAngles().x, 0, 0.01f)
        << "three positions from 50 degrees down 50 a step";
    // Lever 1 now reaches 2, its solution, but lever 2 still stands at 0 and needs 1, so two right
    // levers out of three don't solve the row.
    k.Click("LeverPuzzle", "Levers/1/Lever");
    EXPECT_FALSE(levers->b_PuzzleSolved);
    k.Click("LeverPuzzle", "StateButtons/btnPuzzleReset");
    EXPECT_EQ(levers->inGameLeverPositionList, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(LightOf(levers, 0), engine::Color(0, 0, 0, 1));
    // From 0, 0, 0 the first click gives 1, 1, 0, the second takes lever 1 on to 2, and the third
    // brings lever 2 to 1, which is the solution 1, 2, 1.
    for (const char* lever : {"Levers/0/Lever", "Levers/1/Lever", "Levers/2/Lever"})
        k.Click("LeverPuzzle", lever);
    EXPECT_TRUE(levers->b_PuzzleSolved);
    EXPECT_EQ(engine::StoredSettings::GetInt("Puzzle2"), 1);
    // The record holds the solved flag, then a position and a direction for each lever. Lever 1
    // shows T because it stands at its far end and its next move goes back towards 0.
    EXPECT_EQ(levers->ReturnSaveData(), "T_1_F_2_T_1_F_");
}

TEST(LeverPuzzle, LeversSweepBetweenTheirEndsAtWholeDegreeSteps) {
    PuzzleRoomScene k;
    k.f.Frames(3);
    auto* levers = k.Type<LeverPuzzle_Jx>("LeverPuzzle");
    struct Case {
        int positions, start;
        bool up;
        std::vector<int> sequence;
    } cases[] = {
        {3, 0, false, {1, 2, 1, 0, 1}},
        {2, 1, true, {0, 1, 0}},
        {3, 0, true, {1, 2, 1}}, // at 0 pointing up: it turns round first
        {1, 0, true, {0, 0}},
    };
    // Direction false counts the position up and true counts it down. With three positions from 0
    // the lever goes 1, 2, turns, then 1, 0, turns again and goes to 1; a lever with a single
    // position stays at 0.
    for (const Case& c : cases) {
        levers->HowManyLeverPosition = c.positions;
        levers->inGameLeverPositionList = {c.start, 0, 0};
        levers->inGameLeverDirectionUpList = {c.up, true, true};
        std::vector<int> seen;
        for (std::size_t i = 0; i < c.sequence.size(); ++i) {
            levers->moveLever(nullptr, 0);
            seen.push_back(levers->inGameLeverPositionList[0]);
        }
        EXPECT_EQ(seen, c.sequence) << c.positions << " positions from " << c.start;
    }
    // The step is a whole-number division: 100 / 3 gives 33, so the angles are 50, 17, -16 and
    // -49, and the last position ends one degree short of the full sweep.
    levers->HowManyLeverPosition = 4;
    EXPECT_EQ(
        (std::vector<int>{levers->AngleOf(0), levers->AngleOf(1), levers->AngleOf(2), levers->AngleOf(3)}),
        (std::vector<int>{50, 17, -16, -49}));
}

TEST(LeverPuzzle, RecordsRestoreTheRowAndBadOnesGiveTheStart) {
    PuzzleRoomScene k;
    k.f.Frames(3);
    auto* levers = k.Type<LeverPuzzle_Jx>("LeverPuzzle");
    struct Case {
        const char* record;
        const char* after;
    } cases[] = {
        {"F_1_T_0_F_2_T_", "F_1_T_0_F_2_T_"},
        {"F_2_T_1_x_0_F_", "F_2_T_1_F_0_F_"},  // a direction that is neither T nor F is left as it was
        {"F_7_T_-1_T_1_F_", "F_0_F_0_F_1_F_"}, // positions outside the lever's range: the start
        {"F_1_", "F_1_F_0_F_0_F_"},
        {"", "F_0_F_0_F_0_F_"},
    };
    // The cases share one component, so their order matters: the x in the second record leaves
    // lever 1 at F, the direction the first record gave it.
    for (const Case& c : cases) {
        levers->saveSystemInitSceneObject(c.record);
        EXPECT_EQ(levers->ReturnSaveData(), c.after) << c.record;
    }
    levers->saveSystemInitSceneObject("T_1_F_2_T_1_F_");
    EXPECT_TRUE(levers->b_PuzzleSolved);
    EXPECT_EQ(LightOf(levers, 2), engine::Color(1, 1, 1, 1));
    // The last record gives lever 0 a valid position, so this warning stems from one of the bad
    // records loaded before it.
    EXPECT_TRUE(k.f.log.Contains("no position for lever 0"));
}
