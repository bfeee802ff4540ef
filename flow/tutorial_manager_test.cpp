#include "engine/testing/scene_fixture.h"
#include "flow/tutorial_manager.h"
#include "framework/constants.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::testing::SceneFixture;

namespace {
// A tutorial of six steps, each with a panel and a revealed control, and a door blocker.
struct Tutorial {
    SceneFixture f;
    TutorialManager* tm = nullptr;
    std::vector<GameObject*> panels, controls;
    GameObject* blocker = nullptr;
    Tutorial() {
        Constants::SetCurrentActPlaying(0);
        tm = GameObject::Create("GameManager")->AddComponent<TutorialManager>();
        for (int i = 0; i < 6; ++i) {
            panels.push_back(GameObject::Create("Panel" + std::to_string(i)));
            panels.back()->SetActive(false);
            tm->tutorialSequnce.emplace_back(panels.back());
            controls.push_back(GameObject::Create("Control" + std::to_string(i)));
            tm->GameplayUI.emplace_back(controls.back());
        }
        blocker = GameObject::Create("DoorBlocker");
        blocker->SetActive(false);
        tm->DoorBloker.Reset(blocker);
        f.Frames(1);
    }
    void Step(int request, float delay = -1) {
        if (delay < 0)
            tm->NextTutorial(request);
        else
            tm->NextTutorial(request, delay);
    }
};
} // namespace

TEST(TutorialManager, RequestsBeforeTheStartAreNotHeard) {
    Tutorial t;
    EXPECT_EQ(TutorialManager::instance(), nullptr);
    t.tm->StartTutorial();
    EXPECT_EQ(TutorialManager::instance(), t.tm);
    EXPECT_TRUE(t.blocker->ActiveSelf());
    for (GameObject* c : t.controls)
        EXPECT_FALSE(c->ActiveSelf()) << "every control hidden until its step";
    EXPECT_EQ(t.tm->currentIndex, -1) << "step 0 comes the frame after";
    t.f.Frames(1);
    EXPECT_EQ(t.tm->currentIndex, 0);
    EXPECT_TRUE(t.panels[0]->ActiveSelf());
    EXPECT_TRUE(t.controls[0]->ActiveSelf());
}

// The index is a threshold, the move always one step, and a change under way refuses the rest.
TEST(TutorialManager, EachAcceptedRequestMovesExactlyOneStep) {
    Tutorial t;
    t.tm->StartTutorial();
    t.f.Frames(1);
    struct Case {
        int request;
        float delay;
        int after;
    } cases[] = {
        {0, -1, 0},   // not ahead of step 0: ignored
        {5, -1, 1},   // far ahead: still one step
        {1, -1, 1},   // not ahead
        {2, 1.5f, 2}, // after its delay
    };
    for (const Case& c : cases) {
        t.Step(c.request, c.delay);
        t.f.Seconds(c.delay < 0 ? 0.02f : c.delay + 0.04f);
        EXPECT_EQ(t.tm->currentIndex, c.after) << "request " << c.request;
    }
    t.Step(3);
    t.Step(4); // refused: the change to step 3 is under way
    t.f.Frames(2);
    EXPECT_EQ(t.tm->currentIndex, 3);
    EXPECT_FALSE(t.panels[2]->ActiveSelf()) << "the old panel is hidden";
    EXPECT_TRUE(t.panels[3]->ActiveSelf());
    EXPECT_TRUE(t.controls[1]->ActiveSelf()) << "revealed controls stay shown";
}

TEST(TutorialManager, PassingTheLastStepOpensTheDoorAndStoresTheTutorial) {
    Tutorial t;
    t.tm->StartTutorial();
    t.f.Frames(1);
    for (int step = 1; step <= 5; ++step) {
        t.Step(step);
        t.f.Frames(1);
    }
    EXPECT_EQ(t.tm->currentIndex, 5);
    EXPECT_TRUE(t.blocker->ActiveSelf());
    EXPECT_FALSE(Constants::IsTutorialComplete());
    t.Step(6);
    t.f.Frames(1);
    EXPECT_EQ(t.tm->currentIndex, 6);
    EXPECT_FALSE(t.blocker->ActiveSelf());
    EXPECT_FALSE(t.panels[5]->ActiveSelf());
    EXPECT_TRUE(Constants::IsTutorialComplete());
    t.Step(10);
    t.f.Frames(2);
    EXPECT_EQ(t.tm->currentIndex, 6) << "no step lies past the last";
    EXPECT_FALSE(t.tm->tutorialchanging);
    t.f.Restart();
    Constants::SetCurrentActPlaying(0);
    EXPECT_TRUE(Constants::IsTutorialComplete()) << "kept in the store";
}

// The editor's steps are asked for while the game is paused; their wait runs on the wall clock.
TEST(TutorialManager, ADelayedStepArrivesWhileTheGameIsPaused) {
    Tutorial t;
    t.tm->StartTutorial();
    t.f.Frames(1);
    t.f.rt->timeScale = 0;
    t.Step(1, 1.5f);
    t.f.Seconds(1.4f);
    EXPECT_EQ(t.tm->currentIndex, 0);
    t.f.Seconds(0.2f);
    EXPECT_EQ(t.tm->currentIndex, 1);
    EXPECT_TRUE(t.panels[1]->ActiveSelf());
    t.f.rt->timeScale = 1;
}
