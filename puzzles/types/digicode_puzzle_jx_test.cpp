// The keypad of the sample house and its padlock: keys type onto the display, the code solves
// and opens the padlock, a wrong code blinks and clears, and both come back from their records.
#include "puzzles/types/digicode_puzzle_jx.h"

#include "engine/storage/stored_settings.h"
#include "engine/ui/text.h"
#include "puzzles/framework/canvas_d_jx.h"
#include "puzzles/framework/is_object_activated_jx.h"
#include "puzzles/types/puzzle_types_test_support.h"
#include "puzzles/types/qv_pad_lock_jx.h"

namespace {
// Reads the Text component on the display itself, so the checks see what a player sees and not the
// puzzle's own account of it.
std::string Shown(PuzzleRoomScene& k) {
    return k.Obj("Code")->GetComponent<engine::Text>()->GetText();
}
// Each digit picks the key one index lower, so '2' clicks Keys/Key1/1. Digits start at '1' here:
// '0' would ask for index -1.
void Type(PuzzleRoomScene& k, const std::string& digits) {
    for (char d : digits)
        k.Click("KeypadPuzzle", "Keys/Key" + std::to_string(d - '1') + "/" + std::to_string(d - '1'));
}
} // namespace

TEST(KeypadPuzzle, AWrongCodeBlinksAndClearsAndTheCodeSolvesAndOpensThePadlock) {
    PuzzleRoomScene k;
    k.EnterPuzzle("KeypadPuzzle");
    auto* keypad = k.Type<DigicodePuzzle_Jx>("KeypadPuzzle");
    Type(k, "241");
    EXPECT_EQ(Shown(k), "241");
    // The fourth character fills the display, and since 2414 is not the code 2413 the blink
    // begins.
    Type(k, "4");
    // The display shows the wrong code, then blank, the code again, blank, a tenth of a second apart.
    std::vector<std::string> blink;
    // A text is stored only when it differs from the last one, so 20 frames of 0.02 s, 0.4 s in
    // all, shrink to the stages of the blink.
    for (int i = 0; i < 20; ++i) {
        if (blink.empty() || blink.back() != Shown(k)) blink.push_back(Shown(k));
        k.f.Frames(1);
    }
    EXPECT_EQ(blink, (std::vector<std::string>{"2414", "", "2414", ""}));
    EXPECT_FALSE(keypad->b_PuzzleSolved);
    Type(k, "2413");
    EXPECT_TRUE(keypad->b_PuzzleSolved);
    EXPECT_EQ(keypad->ReturnSaveData(), "T_2413_");
    EXPECT_EQ(engine::StoredSettings::GetInt("Puzzle3"), 1);
    // The shackle needs only 0.05 s to rise 0.1 at 2 a second, so half a second leaves ample room.
    k.f.Seconds(0.5f);
    auto* padlock = k.Obj("Shackle")->GetComponent<Qv_PadLock_Jx>();
    EXPECT_TRUE(padlock->b_Unlock);
    EXPECT_FLOAT_EQ(padlock->transform().LocalPosition().y, 0.1f) << "the shackle rose to its open height";
    EXPECT_EQ(k.Obj("KeypadPadlock")->GetComponent<isObjectActivated_Jx>()->ReturnSaveData(), "T_T_");
}

TEST(KeypadPuzzle, AFullDisplayTakesNoMoreAndAResetClearsIt) {
    PuzzleRoomScene k;
    k.EnterPuzzle("KeypadPuzzle");
    auto* keypad = k.Type<DigicodePuzzle_Jx>("KeypadPuzzle");
    keypad->AddToResultScreen(nullptr, 9);
    EXPECT_EQ(Shown(k), "1") << "a key outside the list types key 0";
    keypad->F_ResetPuzzle();
    EXPECT_EQ(Shown(k), "");
    keypad->saveSystemInitSceneObject("F_12_");
    EXPECT_EQ(Shown(k), "12");
    EXPECT_EQ(keypad->ReturnSaveData(), "F_12_");
    // Six characters against a code of four: the text is dropped whole, not cut to length.
    keypad->saveSystemInitSceneObject("F_123456_");
    EXPECT_EQ(Shown(k), "") << "more than the code holds can't have been typed";
    keypad->saveSystemInitSceneObject("");
    EXPECT_EQ(keypad->ReturnSaveData(), "F__");
}

TEST(Padlock, OpensAtItsSpeedAndRecordsPutTheShackleStraightAtItsHeight) {
    PuzzleRoomScene k;
    k.f.Frames(3);
    auto* padlock = k.Obj("Shackle")->GetComponent<Qv_PadLock_Jx>();
    padlock->Qv_OpenPadLock();
    // No frame has run since the call, so the shackle's first step is made inside it.
    EXPECT_GT(padlock->transform().LocalPosition().y, 0);
    EXPECT_LT(padlock->transform().LocalPosition().y, 0.1f);
    k.f.Frames(3);
    EXPECT_FLOAT_EQ(padlock->transform().LocalPosition().y, 0.1f)
        << "0.1 at 2 a second: three frames of 0.02 s";
    EXPECT_EQ(padlock->Qv_SaveData(), "T_");
    // The state is read from the second field of the object's record, so this F locks the padlock
    // in spite of the leading T.
    padlock->Qv_InitPadlock("T_F_");
    EXPECT_FALSE(padlock->b_Unlock);
    EXPECT_FLOAT_EQ(padlock->transform().LocalPosition().y, 0);
    padlock->Qv_InitPadlock("");
    EXPECT_FALSE(padlock->b_Unlock) << "an empty record changes nothing";
}

TEST(KeypadPuzzle, WithAutoSolveAnyKeySolves) {
    PuzzleRoomScene k(true);
    k.f.Frames(1);
    k.Tap(engine::KeyCode::G);
    ASSERT_TRUE(CanvasD_Jx::AutoSolved());
    k.EnterPuzzle("KeypadPuzzle");
    // One key is enough here, although the code has four characters.
    Type(k, "1");
    EXPECT_TRUE(k.Type<DigicodePuzzle_Jx>("KeypadPuzzle")->b_PuzzleSolved);
}
