// The clue page of the sample's rings puzzle, opened on touch input.
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "puzzles/framework/menu_manager_jx.h"
#include "puzzles/framework/puzzle_test_support.h"
#include "puzzles/framework/qv_clue_jx.h"
#include "puzzles/framework/qv_clue_ui_manager_jx.h"
#include "puzzles/framework/qv_player_infos_jx.h"

namespace {
// Enters the rings puzzle the touch way. Desktop input is switched off before any frames run here,
// then the activate button's method is called, and the clue box and its manager are looked up
// after two more frames. The base constructor has already loaded the scene, which Manager() and
// Obj() depend on.
struct CluePage : PuzzleKitScene {
    Qv_Clue_Jx* box = nullptr;
    Qv_ClueUIManager_Jx* ui = nullptr;
    CluePage() {
        Manager()->b_DesktopInputs = false;
        f.Frames(2);
        Obj("Canvas_UIPuzzle")->GetComponent<Qv_PlayerInfos_Jx>()->Qv_BtnActivatePuzzle();
        f.Frames(2);
        box = Obj("ClueBox")->GetComponent<Qv_Clue_Jx>();
        ui = Obj("ClueManager")->GetComponent<Qv_ClueUIManager_Jx>();
    }
    std::string Text(const std::string& name) { return Obj(name)->GetComponent<engine::Text>()->GetText(); }
    bool Shown(const std::string& name) { return Obj(name)->ActiveSelf(); }
    std::string Padlock() {
        // An image without a sprite yields an empty name, so a test comparing names fails instead
        // of reading through null.
        auto* s = static_cast<engine::Sprite*>(Obj("Padlock")->GetComponent<engine::Image>()->Sprite());
        return s ? s->Name() : "";
    }
};
} // namespace

TEST(Clues, TheClueButtonOpensThePageAndBlocksTouchPickingUntilItCloses) {
    CluePage p;
    p.TouchOn("Clue");
    EXPECT_TRUE(p.Manager()->b_IsClueActivated);
    EXPECT_TRUE(p.Shown("CluePage"));
    EXPECT_EQ(p.Text("ClueText"), "The first ring turns the second one with it.");
    EXPECT_EQ(p.Text("Count"), "1/2");
    EXPECT_TRUE(p.Shown("NoPicture")) << "a clue without a picture shows the placeholder";
    // The page is still open, so a touch on the third "Part" must leave the rings alone. The same
    // touch after closing the page turns the last ring by one.
    p.TouchOn("Part", 2);
    EXPECT_EQ(p.Rings()->inGameCylinderPositionList, (std::vector<int>{0, 0, 0}));
    p.Obj("Canvas_Clue")->GetComponent<Menu_Manager_Jx>()->DeactivateCLueMode();
    p.TouchOn("Part", 2);
    EXPECT_EQ(p.Rings()->inGameCylinderPositionList, (std::vector<int>{0, 0, 1}));
}

TEST(Clues, PagingWrapsAndALockedClueShowsItsPadlockAndUnlocksAfterOneSecond) {
    CluePage p;
    p.TouchOn("Clue");
    p.ui->Qv_Btn_PreviousClue();
    EXPECT_EQ(p.box->currentClue, 1) << "before the first comes the last";
    EXPECT_TRUE(p.Shown("Padlock"));
    EXPECT_FALSE(p.Shown("ClueText"));
    EXPECT_EQ(p.Padlock(), "ClueLock");
    EXPECT_EQ(p.Text("Count"), "2/2");
    p.ui->Qv_Btn_ShowAds();
    EXPECT_TRUE(p.f.log.Contains("Show Ads"));
    // 0.9 s falls short of the one-second wait in unlockClue; another 0.15 s makes 1.05 s, just
    // past it.
    p.f.Seconds(0.9f);
    EXPECT_TRUE(p.box->clueList[1].b_Lock);
    p.f.Seconds(0.15f);
    EXPECT_FALSE(p.box->clueList[1].b_Lock);
    EXPECT_EQ(p.Text("ClueText"), "Count the marks: one, two, one.");
    p.ui->Qv_Btn_NextClue();
    EXPECT_EQ(p.box->currentClue, 0);
    EXPECT_EQ(p.box->Qv_SaveData(), "F_F_");
}

TEST(Clues, AClueBehindALockedOneCannotBeUnlockedAndTheUnlockKeepsToItsOwnBox) {
    CluePage p;
    p.TouchOn("Clue");
    // Locking clue 0 changes the padlock sprite drawn for clue 1, and Qv_Btn_ShowAds then returns
    // before starting its wait. That is why clue 1 is still locked after 1.5 s.
    p.box->clueList[0].b_Lock = true;
    p.box->displayClueWithItsNumber(1);
    EXPECT_EQ(p.Padlock(), "ClueNoneAvailable");
    p.ui->Qv_Btn_ShowAds();
    EXPECT_TRUE(p.f.log.Contains("Previous Clue must be unlock first"));
    p.f.Seconds(1.5f);
    EXPECT_TRUE(p.box->clueList[1].b_Lock);

    // Leaving during the wait: the box of the press is unlocked, nothing else is touched.
    p.box->currentClue = 0;
    // This redraw puts the plain lock sprite back. Without it the button would still see the
    // sprite drawn for clue 1 and refuse the press.
    p.box->displayClueWithItsNumber(0);
    p.ui->Qv_Btn_ShowAds();
    p.Detector()->Qv_DeactivatePuzzle();
    p.f.Seconds(1.2f);
    EXPECT_FALSE(p.box->clueList[0].b_Lock);
    // With no puzzle entered the buttons find no box and do nothing.
    p.ui->Qv_Btn_NextClue();
    // The padlock still carries the plain lock sprite, so a wait does start, but with a null box.
    // Running past one second takes it through the null check in unlockClue.
    p.ui->Qv_Btn_ShowAds();
    p.f.Seconds(1.2f);
}

TEST(Clues, EmptyListsAndOutOfRangeLanguagesNeverReachPastTheirEnds) {
    CluePage p;
    p.Manager()->currentPuzzleLanguage = 2;
    p.box->displayClueWithItsNumber(0);
    EXPECT_EQ(p.Text("ClueText"), "The first ring turns the second one with it.")
        << "language 2 falls back to 0";
    // Without texts even the fallback index 0 is out of range, so the text widget must become
    // empty.
    p.box->clueList[0].txt_Clue.clear();
    p.box->displayClueWithItsNumber(0);
    EXPECT_EQ(p.Text("ClueText"), "");
    p.box->clueList.resize(1);
    // With one clue left the step gives (0 + 1) % 1 = 0, so the same clue is drawn again.
    p.box->Qv_NextClue();
    EXPECT_EQ(p.box->currentClue, 0);
    EXPECT_FALSE(p.Shown("Previous")) << "one clue hides the step buttons";
    p.box->clueList.clear();
    // On an empty list the paging and unlocking calls return early, and the direct draw logs an
    // error before it indexes anything.
    p.box->Qv_NextClue();
    p.box->Qv_PreviousClue();
    p.box->Qv_UnlockClue();
    p.box->displayClueWithItsNumber(0);
    EXPECT_EQ(p.box->Qv_SaveData(), "");
}
