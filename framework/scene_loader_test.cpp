// The loader scene's pieces on their own: the act description, the tips and the loading bar's
// counter. The whole loader is played from the sample's data in tests/saves_test.cpp.
#include "framework/scene_loader.h"

#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "framework/loading.h"
#include "framework/tips_manager.h"

#include <gtest/gtest.h>

#include <set>

using engine::testing::SceneFixture;

TEST(SceneLoader, TheDescriptionIsTheCurrentActsAndTheTutorialSharesTheFifth) {
    SceneFixture f;
    auto* loader = f.rt->CreateObject("Loader")->AddComponent<SceneLoader>();
    EXPECT_EQ(loader->DescriptionFor(0), "") << "no entries: no description";
    // Six entries put index 5 within the list, which both act 5 and the tutorial use.
    for (int i = 0; i < 6; ++i)
        loader->sceneInfos.emplace_back("GAMEPLAY", "act " + std::to_string(i));
    struct Case {
        int act;
        const char* shown;
    };
    for (auto [act, shown] :
         {Case{0, "act 0"}, Case{3, "act 3"}, Case{5, "act 5"}, Case{-1, "act 5"}, Case{6, ""}, Case{-2, ""}})
        EXPECT_EQ(loader->DescriptionFor(act), shown) << "act " << act;
    // Two entries leave index 5 out of range, so the lookup must refuse it instead of reading past
    // the end.
    loader->sceneInfos.resize(2);
    EXPECT_EQ(loader->DescriptionFor(-1), "") << "a tutorial without a fifth entry shows nothing";
}

// The point counts as one of the four characters: 12.34 is cut to "12.3", while 100 needs just
// three.
TEST(Loading, TheCounterShowsAtMostFourCharactersBeforeThePercentSign) {
    struct Case {
        float progress;
        const char* text;
    };
    for (auto [progress, text] :
         {Case{0, "0 %"}, Case{0.5f, "50 %"}, Case{0.1234f, "12.3 %"}, Case{0.9f, "90 %"}, Case{1, "100 %"},
          Case{0.33333f, "33.3 %"}, Case{0.005f, "0.5 %"}})
        EXPECT_EQ(Loading::CounterText(progress), text) << progress;
}

namespace {
// A tips manager in a scene of its own, with the label it writes to on a separate object, so that
// a test can hide the text without deactivating the manager.
struct Tips {
    SceneFixture f;
    TipsManager* tips = nullptr;
    engine::Text* text = nullptr;
    explicit Tips(std::vector<std::string> list, std::string prefix = "Tip") {
        engine::GameObject* label = f.rt->CreateObject("TipsText");
        text = label->AddComponent<engine::Text>();
        engine::GameObject* owner = f.rt->CreateObject("Tips");
        // The owner is inactive while its fields are set, so the manager starts with its list,
        // label and timing in place.
        owner->SetActive(false);
        tips = owner->AddComponent<TipsManager>();
        tips->Tips = std::move(list);
        tips->TipsText = text;
        tips->TipPrefix = std::move(prefix);
        tips->TipTime = 1;
        owner->SetActive(true);
    }
};
} // namespace

TEST(TipsManager, ATipShowsAtOnceAndChangesEveryTipTimeUntilItsTextIsHidden) {
    // A single tip makes the draw predictable.
    Tips t({"Crouch to make less noise."});
    EXPECT_EQ(t.text->text, "Tip: Crouch to make less noise.");
    // With one tip the text would look the same after a change, so it is emptied to prove that the
    // tip was written again.
    t.text->SetText("");
    t.f.Seconds(1.05f);
    EXPECT_EQ(t.text->text, "Tip: Crouch to make less noise.") << "the next tip after TipTime";
    t.text->gameObject().SetActive(false);
    t.f.Frames(1);
    t.text->SetText("");
    // Three times TipTime, so a rotation still running would have written the tip again.
    t.f.Seconds(3);
    EXPECT_EQ(t.text->text, "") << "a hidden tips text stops the rotation";
    EXPECT_FALSE(t.tips->IsInvoking("ChangeTip"));
    t.tips->ResetInvoke();
    EXPECT_EQ(t.text->text, "Tip: Crouch to make less noise.");
}

TEST(TipsManager, WithoutAPrefixTheTipShowsAlone) {
    Tips t({"Look at a marked object and use it."}, "");
    EXPECT_EQ(t.text->text, "Look at a marked object and use it.");
}

TEST(TipsManager, ACycleDrawsEachTipOnceAndARepeatShowsTheFirst) {
    Tips t({"a", "b", "c", "d"});
    // Start-up has already drawn a tip. Stopping the timer and emptying the cache lets the test
    // make the further draws itself.
    t.tips->CancelInvoke();
    t.tips->tipsCache.clear();
    for (int cycle = 0; cycle < 50; ++cycle) {
        int draws = 0;
        // Draws until the cache is full; the draw after that empties it and gives 0.
        while (t.tips->tipsCache.size() < 4) {
            std::size_t before = t.tips->tipsCache.size();
            int n = t.tips->GetTipNumber();
            ASSERT_GE(n, 0);
            ASSERT_LT(n, 4);
            // An unchanged size means that an already recorded tip was drawn.
            if (t.tips->tipsCache.size() == before) {
                EXPECT_EQ(n, 0) << "a repeat shows tip 0 unrecorded";
            }
            // Draws may repeat many times before the cache fills; the bound keeps a broken draw
            // from looping forever.
            ASSERT_LT(++draws, 10000);
        }
        std::set<int> distinct(t.tips->tipsCache.begin(), t.tips->tipsCache.end());
        EXPECT_EQ(distinct.size(), 4u) << "every tip is recorded once";
        EXPECT_EQ(t.tips->GetTipNumber(), 0);
        EXPECT_TRUE(t.tips->tipsCache.empty());
    }
}

TEST(TipsManager, AnEmptyListShowsNothingAndDoesNotFail) {
    Tips t({});
    // The prefix alone is not shown either: the text stays empty instead of "Tip: ".
    EXPECT_EQ(t.text->text, "");
    t.f.Seconds(2.5f);
    EXPECT_EQ(t.text->text, "");
    EXPECT_FALSE(t.f.log.Contains("Exception"));
}
