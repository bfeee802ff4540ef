// The rotating-rings puzzle played through its focus camera.
#include "engine/storage/stored_settings.h"
#include "puzzles/framework/actions_when_puzzle_is_solved_jx.h"
#include "puzzles/framework/canvas_d_jx.h"
#include "puzzles/framework/puzzle_test_support.h"

#include <cmath>

using engine::KeyCode;

namespace {
// Rings of puzzle type 1 turn about their local X axis by minus their angle.
float FirstRingAngle(PuzzleKitScene& k) {
    // Reads the object named Ring, which the tests use as ring 0.
    return k.Obj("Ring")->transform().LocalEulerAngles().x;
}
} // namespace

// From 0, 0, 0 the clicks give 1, 1, 0, then 1, 2, 0, then 1, 2, 1. Only the last list matches the
// solution, so the check in the middle proves that a partial match stays unsolved.
TEST(RingsPuzzle, ClicksTurnRingsAndLinksThenTheSolutionSolvesOnce) {
    PuzzleKitScene k;
    k.Enter();
    auto* rings = k.Rings();
    k.ClickOn("Part", 0);
    EXPECT_EQ(rings->inGameCylinderPositionList, (std::vector<int>{1, 1, 0}))
        << "ring 0 turns ring 1 with it";
    k.ClickOn("Part", 1);
    EXPECT_FALSE(rings->b_PuzzleSolved);
    k.ClickOn("Part", 2);
    EXPECT_EQ(rings->inGameCylinderPositionList, (std::vector<int>{1, 2, 1}));
    EXPECT_TRUE(rings->b_PuzzleSolved);
    EXPECT_TRUE(k.Detector()->b_PuzzleIsSolved);
    EXPECT_EQ(engine::StoredSettings::GetInt("Puzzle1"), 1);
    // Gives the solved sequence time to play, so that a second run would show up as a count above
    // 1.
    k.f.Seconds(1);
    EXPECT_EQ(engine::StoredSettings::GetInt("Completion"), 1) << "the sequence ran once";
    EXPECT_TRUE(k.PlayerCamera()->Enabled());
}

TEST(RingsPuzzle, StepsWrapAndFollowWholeDegrees) {
    PuzzleKitScene k;
    k.Enter();
    auto* rings = k.Rings();
    rings->HowManyCylinderPosition = 7;
    rings->inGameCylinderPositionList = {5, 0, 0};
    rings->moveCylinder(nullptr, 0);
    // Position 5 becomes 6, and 6 times 51 is 306. Negating and wrapping accepts the stored angle
    // either as -306 or as 54.
    EXPECT_NEAR(std::fmod(-FirstRingAngle(k) + 360.0f, 360.0f), 306, 0.01f) << "7 positions step 51 degrees";
    rings->HowManyCylinderPosition = 3;
    rings->inGameCylinderPositionList = {2, 0, 0};
    rings->moveCylinder(nullptr, 0);
    EXPECT_EQ(rings->inGameCylinderPositionList[0], 0);
    // Ring 1 starts at 0 here, so the click and its own link take it to 1 and then 2.
    rings->linkCylinder[1]._CylinderList = {1};
    k.ClickOn("Part", 1);
    EXPECT_EQ(rings->inGameCylinderPositionList[1], 2) << "a link naming the clicked ring turns it twice";
    // Only three rings exist, so the call must log an error and change nothing.
    rings->moveCylinder(nullptr, 9);
    EXPECT_TRUE(k.f.log.Contains("there is no ring 9"));
}

// Turns ring 2 away from its start first, since a reset of untouched rings would prove nothing,
// and then leaves through the exit button.
TEST(RingsPuzzle, TheResetButtonPutsTheRingsBackAndTheExitButtonLeaves) {
    PuzzleKitScene k;
    k.Enter();
    k.ClickOn("Part", 2);
    EXPECT_EQ(k.Rings()->inGameCylinderPositionList, (std::vector<int>{0, 0, 1}));
    k.ClickOn("btnPuzzleReset");
    EXPECT_EQ(k.Rings()->inGameCylinderPositionList, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(k.f.log.Contains("Reset"));
    k.ClickOn("ExitPuzzle");
    EXPECT_TRUE(k.f.log.Contains("Exit Puzzle"));
    EXPECT_TRUE(k.PlayerCamera()->Enabled());
    EXPECT_FALSE(k.Access()->b_PuzzleIsActivated);
    EXPECT_FALSE(Constants::isPlayerInSafeZone);
}

TEST(RingsPuzzle, ARecordStartingWithTShowsItSolvedWithoutReplayingTheSequence) {
    PuzzleKitScene k;
    k.f.Frames(1);
    // The positions 3, 2, 1 are not the solution 1, 2, 1, so the solved state can only come from
    // the record's leading T.
    k.Rings()->saveSystemInitSceneObject("T_3_2_1_");
    EXPECT_TRUE(k.Rings()->b_PuzzleSolved);
    EXPECT_EQ(k.Rings()->inGameCylinderPositionList, (std::vector<int>{3, 2, 1}));
    EXPECT_TRUE(engine::FindObjectOfType<actionsWhenPuzzleIsSolved_Jx>()->b_actionsWhenPuzzleIsSolved);
    k.f.Seconds(1);
    EXPECT_EQ(engine::StoredSettings::GetInt("Completion"), 0) << "no sequence, so nothing counted";
    // A reset by name puts the rings back and leaves the puzzle solved.
    k.Rings()->F_ResetPuzzle();
    EXPECT_EQ(k.Rings()->inGameCylinderPositionList, (std::vector<int>{0, 0, 0}));
    EXPECT_TRUE(k.Rings()->b_PuzzleSolved);
}

// One click on ring 2 gives 0, 0, 1, which is not the solution, so solving here must come from the
// auto-solve switch. The switch is asserted first to tell a failed key press from a failed puzzle.
TEST(RingsPuzzle, WithAutoSolveTheFirstPickSolves) {
    PuzzleKitScene k(true);
    k.f.Frames(1);
    k.Tap(KeyCode::G);
    ASSERT_TRUE(CanvasD_Jx::AutoSolved());
    k.Enter();
    k.ClickOn("Part", 2);
    EXPECT_TRUE(k.Rings()->b_PuzzleSolved);
}
