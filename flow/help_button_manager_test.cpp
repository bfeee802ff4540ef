#include "engine/core/time.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "flow/help_button_manager.h"
#include "flow/objective_manager.h"
#include "framework/constants.h"
#include "framework/vrex_game_manager.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::testing::SceneFixture;

namespace {

// A play scene's hint parts: the shown objectives, the help button, the offer panel, the notice
// and the markers of act 0's objectives 0 and 1 (objective 2 has no hint, 3 has no markers).
struct Hints {
    SceneFixture f;
    ObjectiveManager* om = nullptr;
    HelpButtonManager* help = nullptr;
    GameObject* button = nullptr;
    GameObject* offer = nullptr;
    GameObject* notice = nullptr;
    GameObject* effect = nullptr;
    std::vector<GameObject*> markers;

    Hints() {
        Constants::SetCurrentActPlaying(0);
        Constants::SetIsTutorialComplete(true);
        GameObject* gmObject = GameObject::Create("GameManager");
        auto* gm = gmObject->AddComponent<Vrex_GameManager>();
        om = gmObject->AddComponent<ObjectiveManager>();
        offer = GameObject::Create("Offer");
        offer->SetActive(false);
        gm->helpButtonPanel.Reset(offer);
        GameObject* hints = GameObject::Create("Hints");
        hints->SetActive(false);
        help = hints->AddComponent<HelpButtonManager>();
        help->duration = 4;
        button = GameObject::Create("HelpButton");
        notice = GameObject::Create("Notice");
        notice->SetActive(false);
        effect = GameObject::Create("Effect");
        effect->SetActive(false);
        help->helpButton.Reset(button);
        help->helpNotification.Reset(notice);
        help->helpNotificationText.Reset(notice->AddComponent<engine::Text>());
        help->effect.Reset(effect);
        HelpButtonManager::ActHintObjects act;
        for (int i = 0; i < 3; ++i) {
            GameObject* m = GameObject::Create("Marker" + std::to_string(i));
            m->SetActive(false);
            markers.push_back(m);
            act.objectiveIndicators.push_back({{m}});
        }
        help->actHint = {act};
        hints->SetActive(true);
        f.Frames(1);
    }
    void Show(int id, bool hint, bool done = false) {
        auto m = std::make_shared<ObjectiveModel>(id, 1, "Task " + std::to_string(id), "", hint);
        m->isCompleted = done;
        om->objectiveCache.push_back(m);
    }
};

} // namespace

// The free hint shows the first open objective's markers for its time, then the button comes
// back; the next press offers the paid hint instead.
TEST(HelpButtonManager, TheFirstHintIsFreeAndTheNextIsOffered) {
    Hints h;
    h.Show(0, true, true);
    h.Show(1, true);
    ASSERT_TRUE(h.help->CanGiveHint());
    h.help->FirstTimeHelp();
    EXPECT_FALSE(h.button->ActiveSelf());
    EXPECT_TRUE(h.effect->ActiveSelf());
    h.f.Seconds(1.1f);
    EXPECT_TRUE(h.markers[1]->ActiveSelf());
    EXPECT_FALSE(h.markers[0]->ActiveSelf()) << "the first open objective's, not a finished one's";
    EXPECT_EQ(h.help->objectiveNumberForHint, 1);
    h.f.Seconds(4.0f);
    EXPECT_FALSE(h.markers[1]->ActiveSelf());
    EXPECT_TRUE(h.button->ActiveSelf());
    EXPECT_FALSE(h.effect->ActiveSelf());
    EXPECT_TRUE(h.help->freeHelpGiven);

    h.help->FirstTimeHelp();
    EXPECT_TRUE(h.offer->ActiveSelf());
    EXPECT_FALSE(h.markers[1]->ActiveSelf());

    h.help->HelpOnReward();
    h.f.Seconds(1.1f);
    EXPECT_TRUE(h.markers[1]->ActiveSelf()) << "a paid hint shows the markers too";
}

// An objective without a hint says so with its task number and resets five seconds later.
TEST(HelpButtonManager, NoHintSaysSoAndResetsAfterFiveSeconds) {
    Hints h;
    h.Show(0, true, true);
    h.Show(1, true, true);
    h.Show(2, false);
    EXPECT_FALSE(h.help->CanGiveHint());
    EXPECT_TRUE(h.f.log.Contains("No Hint available for this objective!"));
    h.help->FirstTimeHelp();
    h.f.Seconds(1.1f);
    EXPECT_TRUE(h.notice->ActiveSelf());
    EXPECT_EQ(h.help->helpNotificationText.Get()->GetText(), "No Hint Available for Task # 3");
    EXPECT_EQ(h.help->objectiveNumberForHint, 2);
    EXPECT_FALSE(h.help->freeHelpGiven);
    h.f.Seconds(4.7f);
    EXPECT_TRUE(h.notice->ActiveSelf());
    h.f.Seconds(0.3f);
    EXPECT_FALSE(h.notice->ActiveSelf());
    EXPECT_FALSE(h.effect->ActiveSelf());
}

// A hint that finds nothing to show (no markers listed, or nothing open) leaves neither the
// button hidden nor the effect on, and does not use up the free hint.
TEST(HelpButtonManager, AHintThatFindsNothingGivesTheHudBack) {
    for (bool listed : {false, true}) {
        Hints h;
        if (listed)
            h.Show(3, true);
        else
            h.Show(0, true, true);
        h.help->FirstTimeHelp();
        h.f.Seconds(1.1f);
        EXPECT_FALSE(h.effect->ActiveSelf()) << listed;
        EXPECT_EQ(h.button->ActiveSelf(), listed) << "the button stays for an objective with a hint";
        EXPECT_FALSE(h.help->freeHelpGiven);
        if (listed) {
            EXPECT_TRUE(h.f.log.Contains("Hint Object # 3 is NULL"));
        }
    }
}

// Withdrawing the last looked-at objective's hint after the list was emptied is said, not a crash.
TEST(HelpButtonManager, WithdrawingAHintChecksThePlace) {
    Hints h;
    h.Show(0, true);
    h.help->DisableCurrentObjectiveHint();
    EXPECT_FALSE(h.om->objectiveCache[0]->isHintAvaiable);
    EXPECT_FALSE(h.button->ActiveSelf());
    h.om->objectiveCache.clear();
    h.help->DisableCurrentObjectiveHint();
    EXPECT_TRUE(h.f.log.Contains("no shown objective at 0"));
}
