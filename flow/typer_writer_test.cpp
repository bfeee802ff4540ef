/*
 * Drives the ending against the fixture's clock and checks which objects are active and what text
 * has been typed at chosen moments. Ending builds a scene with a player, a game manager and short
 * stories, and the tests step its time just past a wait, with a small margin such as 0.05 s so
 * that a coroutine due on the boundary has run.
 */
#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "flow/typer_writer.h"
#include "framework/vrex_game_manager.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::testing::SceneFixture;

namespace {
struct Ending {
    SceneFixture f;
    TyperWriter* writer = nullptr;
    std::vector<GameObject*> timeline, choices;
    GameObject* player = nullptr;
    engine::Text* text = nullptr;
    Ending() {
        player = GameObject::Create("Player");
        GameObject* gmObject = GameObject::Create("GameManager");
        gmObject->AddComponent<Vrex_GameManager>()->Player.Reset(player);
        GameObject* holder = GameObject::Create("Ending");
        // Kept inactive until the tables are filled, since activating it runs OnEnable, which
        // shows timeline 0 and starts the 30 s wait.
        holder->SetActive(false);
        writer = holder->AddComponent<TyperWriter>();
        // Nine entries, because GameEnd goes up to index 8.
        for (int i = 0; i < 9; ++i) {
            timeline.push_back(GameObject::Create("Timeline" + std::to_string(i)));
            timeline.back()->SetActive(false);
            writer->timeLine.emplace_back(timeline.back());
        }
        for (int i = 0; i < 3; ++i) {
            choices.push_back(GameObject::Create("Choice" + std::to_string(i)));
            choices.back()->SetActive(false);
            writer->choiceToEnable.emplace_back(choices.back());
        }
        text = GameObject::Create("Story")->AddComponent<engine::Text>();
        writer->txt.Reset(text);
        writer->textTimer = 0.1f;
        // The order matters, not the names: SelectChoice takes story 0 for B, 1 for BA and 2 for
        // A.
        writer->storyStrings = {{"B", {"b"}}, {"BA", {"ba"}}, {"A", {"Out", "Free"}}};
        f.Frames(1);
        holder->SetActive(true);
    }
};
} // namespace

// "A" types branch 2 after a second, then timeline 6 for 25 s and timeline 8 for 46 s, and the
// player is back for the complete panel.
TEST(TyperWriter, TheEndingBranchRunsToTheCompletePanel) {
    Ending e;
    EXPECT_TRUE(e.timeline[0]->ActiveSelf());
    EXPECT_FALSE(e.player->ActiveSelf());
    e.f.Seconds(30.05f);
    EXPECT_TRUE(e.choices[0]->ActiveSelf());
    EXPECT_TRUE(e.timeline[1]->ActiveSelf());
    e.writer->SelectChoice("A");
    EXPECT_FALSE(e.choices[0]->ActiveSelf());
    EXPECT_TRUE(e.timeline[5]->ActiveSelf());
    e.f.Seconds(1.05f);
    // The first letter comes with no wait of its own after the 1 s delay; the others follow 0.1 s
    // apart.
    EXPECT_EQ(e.text->GetText(), " O");
    e.f.Seconds(0.3f);
    EXPECT_EQ(e.text->GetText(), " Out");
    // "Out": 0.3 s + 1 s, "Free": 0.4 s + 1 s, then 0.5 + 0.5 s and a frame.
    e.f.Seconds(1.0f + 0.4f + 1.0f + 1.0f + 0.1f);
    EXPECT_EQ(e.text->GetText(), " Free");
    EXPECT_TRUE(e.timeline[6]->ActiveSelf());
    e.f.Seconds(25.0f);
    EXPECT_FALSE(e.timeline[6]->ActiveSelf());
    EXPECT_TRUE(e.timeline[8]->ActiveSelf());
    EXPECT_FALSE(e.player->ActiveSelf());
    e.f.Seconds(46.0f);
    EXPECT_TRUE(e.player->ActiveSelf());
}

TEST(TyperWriter, AnUnknownChoiceOnlyHidesTheChoices) {
    Ending e;
    e.f.Seconds(30.05f);
    e.writer->SelectChoice("C");
    EXPECT_FALSE(e.choices[0]->ActiveSelf());
    EXPECT_TRUE(e.timeline[1]->ActiveSelf());
    // Long enough for the 4 s wait of B or BA to have ended, had a branch been started.
    e.f.Seconds(10);
    EXPECT_EQ(e.text->GetText(), "");
}
