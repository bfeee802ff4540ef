#include "engine/core/scene.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "flow/act_manager.h"
#include "flow/acts.h"
#include "flow/game_progress_displayer.h"
#include "framework/constants.h"
#include "framework/vrex_game_manager.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::StoredSettings;
using engine::testing::SceneFixture;

// The acts menu of the sample: slots above the completed total are locked (the tutorial's never),
// acts not in this build say "coming soon", the newest open act is enlarged, and a chosen act is
// stored at once; start goes to the loading scene with the play scene to load.
TEST(Acts, TheMenuLocksOpensAndStartsActs) {
    struct Case {
        int total;
        std::vector<bool> open;
        int enlarged;
    } cases[] = {{0, {true, false, false, false, false, false}, 0},
                 {1, {true, false, false, false, false, false}, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        SceneFixture f("data/demo");
        StoredSettings::SetInt("Act_no_total", c.total);
        ASSERT_NE(f.rt->LoadSceneNow("Acts"), nullptr);
        f.Frames(1);
        Acts* acts = f.rt->FindObjectOfType<Acts>();
        ASSERT_NE(acts, nullptr);
        ASSERT_EQ(acts->actInfo.size(), 6u);
        for (int k = 0; k < 6; ++k) {
            const Acts::ActInfo& slot = acts->actInfo[k];
            engine::CanvasGroup* button = slot.mainButton.Get();
            EXPECT_EQ(button->interactable, c.open[k]) << k;
            EXPECT_EQ(slot.heading.Get()->ActiveSelf(), c.open[k]) << k;
            const engine::Object* face = button->GetComponent<engine::Image>()->Sprite();
            const char* expected =
                k > c.total && k != 5 ? "ActLocked" : (k == 0 ? "ActOpen" : "ActComingSoon");
            EXPECT_EQ(face ? face->Name() : "", expected) << k;
            EXPECT_EQ(button->transform().LocalScale().x, k == c.enlarged ? 1.2f : 1.0f) << k;
        }
        EXPECT_FALSE(acts->continueBtn.Get()->ActiveSelf());
        // The menu's key-binding rows report the new player's missing configuration file once.
        const int firstStart =
            f.log.Contains(engine::LogLevel::Error, "There are no \"Input\" section") ? 1 : 0;
        EXPECT_EQ(f.log.Count(engine::LogLevel::Error), firstStart);

        acts->EnableStartBtn(5);
        EXPECT_EQ(Constants::CurrentActPlaying(), -1);
        acts->EnableStartBtn(0);
        EXPECT_EQ(Constants::CurrentActPlaying(), 0);
        EXPECT_EQ(acts->actInfo[0].mainButton.Get()->transform().LocalScale().x, 1.2f);
        EXPECT_TRUE(acts->continueBtn.Get()->ActiveSelf());
        acts->EnableStartBtn(6);
        EXPECT_TRUE(f.log.Contains("there is no slot 6"));
        acts->StartGame(0);
        EXPECT_EQ(StoredSettings::GetString("LevelToLoad", ""), "GAMEPLAY");
    }
}

// Goals only move forward, passed ones stay done in the store, and one the entry does not list
// is said and shows nothing.
TEST(GameProgressDisplayer, GoalsMoveForwardOnly) {
    SceneFixture f;
    Constants::SetCurrentActPlaying(1);
    GameObject* go = GameObject::Create("Progress");
    go->SetActive(false);
    auto* progress = go->AddComponent<GameProgressDisplayer>();
    std::vector<GameObject*> markers;
    GameProgressDisplayer::ActInfo act{"Act 2", 1, 3, {}};
    for (int id : {0, 2, 3}) {
        GameObject* m = GameObject::Create("Goal" + std::to_string(id));
        markers.push_back(m);
        act.objectiveDetails.push_back({"", id, m});
    }
    progress->actInfo = {{"Act 1", 0, 0, {}}, act};
    go->SetActive(true);
    f.Seconds(5.1f);
    EXPECT_TRUE(markers[0]->ActiveSelf());
    EXPECT_FALSE(markers[1]->ActiveSelf());
    progress->SetProgressId(3);
    EXPECT_FALSE(markers[0]->ActiveSelf());
    EXPECT_TRUE(markers[2]->ActiveSelf());
    EXPECT_EQ(StoredSettings::GetInt("isProgressDone_1_0_3_", 0), 1);
    EXPECT_EQ(StoredSettings::GetInt("currentProgressId_1_3_", 0), 3);
    progress->SetProgressId(2);
    EXPECT_EQ(StoredSettings::GetInt("currentProgressId_1_3_", 0), 3) << "a lower goal is refused";
    progress->GetAnyProgressId();
    EXPECT_EQ(StoredSettings::GetInt("currentProgressId_1_3_", 0), 3)
        << "goal 2 was passed over; 3 is the one";

    StoredSettings::SetInt("currentProgressId_1_3_", 5);
    progress->ResetProgress();
    EXPECT_TRUE(f.log.Contains("Act number 1 , Id number 5 not exist check inspector"));
    Constants::SetCurrentActPlaying(4);
    GameObject* other = GameObject::Create("Other");
    other->AddComponent<GameProgressDisplayer>()->ResetProgress();
    EXPECT_TRUE(f.log.Contains("No Current Act info Found"));
}

// The outer-world set-up switches the act's objects on and starts the player at the first of
// them; an act the data has no entry for (act 0 is never played there) is said and left alone.
TEST(ActManager, SetsUpTheActsObjectsAndStartPoint) {
    for (int act : {0, 1, 3}) {
        SCOPED_TRACE(act);
        SceneFixture f;
        Constants::SetCurrentActPlaying(act);
        GameObject* player = GameObject::Create("Player");
        GameObject* gmObject = GameObject::Create("GameManager");
        gmObject->AddComponent<Vrex_GameManager>()->Player.Reset(player);
        GameObject* start = GameObject::Create("Start");
        start->transform().SetPosition({4, 0, 2});
        start->SetActive(false);
        GameObject* go = GameObject::Create("Acts");
        go->SetActive(false);
        auto* manager = go->AddComponent<ActManager>();
        manager->actData = {{{start}}};
        auto* text = GameObject::Create("Text")->AddComponent<engine::Text>();
        text->SetText("unchanged");
        manager->completeText.Reset(text);
        go->SetActive(true);
        EXPECT_EQ(start->ActiveSelf(), act == 1);
        EXPECT_EQ(player->transform().Position().x, act == 1 ? 4.0f : 0.0f);
        EXPECT_EQ(text->GetText(), act == 1 ? "Act 2 is completed. Act 3 is unlocked" : "unchanged");
        if (act != 1) {
            EXPECT_TRUE(f.log.Contains("there is no act data for act " + std::to_string(act)));
        }
    }
}
