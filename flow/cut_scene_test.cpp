/*
 * Checks the timing of cut-scenes, the opening talk and the typed story by letting scene time run
 * and looking just before and just after each expected change. The cut-scene tests share a fixture
 * whose full run lasts 5 s, which is why they let 6 s pass before counting plays. What has been
 * seen and which act is playing live in Constants rather than in the component, so the tests set
 * them directly to choose the case.
 */
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/core/runtime.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/text.h"
#include "flow/cut_scene.h"
#include "flow/talks_text_shown.h"
#include "flow/tutorial_manager.h"
#include "flow/typing_start.h"
#include "framework/constants.h"
#include "framework/vrex_game_manager.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::testing::SceneFixture;

namespace {
// A cut-scene of 3 s behind a 2 s fade, swapping a prop for an actor; disabled until played.
struct Scene {
    SceneFixture f{"data/demo"};
    CutScene* cut = nullptr;
    GameObject* holder = nullptr;
    GameObject* actor = nullptr;
    GameObject* prop = nullptr;
    int started = 0, ended = 0;
    // The holder is made inactive before the component is added, so no cut-scene can begin until
    // Enable is called with every field set. The listeners capture this to count events, so a
    // Scene must not be copied or moved while its cut-scene is alive.
    explicit Scene(bool onEnable, bool always = false) {
        GameObject* fade = GameObject::Create("Fade");
        auto* animator = fade->AddComponent<engine::Animator>();
        animator->SetController(
            dynamic_cast<engine::AnimatorController*>(f.rt->Assets().Load("Fade", false)));
        actor = GameObject::Create("Actor");
        actor->SetActive(false);
        prop = GameObject::Create("Prop");
        holder = GameObject::Create("CutScene");
        holder->SetActive(false);
        cut = holder->AddComponent<CutScene>();
        cut->FadePanal.Reset(animator);
        cut->enableObjectsOnPlay.emplace_back(actor);
        cut->disableObjectsOnPlay.emplace_back(prop);
        cut->CutSceneTime = 3;
        cut->cutsceneNumber = 1;
        cut->actNumber = 0;
        cut->playCutSceneOnEnable = onEnable;
        cut->isAlwaysPlay = always;
        cut->OnCutSceneStart.AddListener([this] { ++started; });
        cut->OnCutSceneEnd.AddListener([this] { ++ended; });
        f.Frames(1);
    }
    void Enable() {
        // Switching off first makes sure that OnEnable runs even when the holder is already
        // active.
        holder->SetActive(false);
        holder->SetActive(true);
    }
};
} // namespace

// The swap comes at half the fade's clip, the way back CutSceneTime later and again half a clip
// on; then the cut-scene is seen for good.
TEST(CutScene, PlaysOncePerGameWithTheSwapsAtHalfTheFade) {
    Scene s(true);
    ASSERT_TRUE(Constants::GetCutSceneStatus(1, 0));
    s.Enable();
    // The checks fall at 0.9, 1.1, 4.9 and 5.1 s, on either side of the swap at 1 s and the way
    // back at 5 s.
    s.f.Seconds(0.9f);
    EXPECT_FALSE(s.actor->ActiveSelf());
    s.f.Seconds(0.2f);
    EXPECT_TRUE(s.actor->ActiveSelf()) << "at 1 s, half the 2 s fade";
    EXPECT_FALSE(s.prop->ActiveSelf());
    EXPECT_EQ(s.started, 1);
    s.f.Seconds(3.8f);
    EXPECT_TRUE(s.actor->ActiveSelf());
    s.f.Seconds(0.2f);
    EXPECT_FALSE(s.actor->ActiveSelf()) << "at 1 + 3 + 1 s";
    EXPECT_TRUE(s.prop->ActiveSelf());
    EXPECT_EQ(s.ended, 1);
    EXPECT_FALSE(Constants::GetCutSceneStatus(1, 0)) << "stored as seen";
    s.Enable();
    s.f.Seconds(6);
    EXPECT_EQ(s.started, 1) << "a seen cut-scene does not play again";
}

// The cut-scene is marked as seen in both halves, so being unseen cannot be what starts it. The
// first half leaves act -1 as the reason to replay.
TEST(CutScene, TheTutorialAndAlwaysPlayReplayIt) {
    {
        Scene s(true);
        Constants::SetCutSceneStatus(1, 0);
        Constants::SetCurrentActPlaying(-1);
        s.Enable();
        s.f.Seconds(6);
        s.Enable();
        s.f.Seconds(6);
        EXPECT_EQ(s.started, 2) << "every enable in the tutorial";
    }
    // Here playCutSceneOnEnable is off and the act is 0, which leaves isAlwaysPlay as the only
    // condition that can hold. The inner block above has already destroyed the first scene and its
    // fixture.
    Scene s(false, true);
    Constants::SetCutSceneStatus(1, 0);
    Constants::SetCurrentActPlaying(0);
    s.Enable();
    s.f.Seconds(6);
    s.Enable();
    s.f.Seconds(6);
    EXPECT_EQ(s.started, 2) << "every enable with isAlwaysPlay";
}

// Three lines of 2 s: the talk ends 7.5 s after it starts and starts the tutorial on a first game.
TEST(Talks_TextShown, TheOpeningTalkShowsItsLinesThenStartsTheTutorial) {
    SceneFixture f;
    GameObject* gmObject = GameObject::Create("GameManager");
    gmObject->AddComponent<Vrex_GameManager>();
    auto* tutorial = gmObject->AddComponent<TutorialManager>();
    tutorial->GameplayUI.emplace_back();
    GameObject* canvas = GameObject::Create("StartCanvas");
    canvas->SetActive(false);
    auto* text = GameObject::Create("StartText")->AddComponent<engine::Text>();
    GameObject* next = GameObject::Create("AfterTalk");
    next->SetActive(false);
    auto* talk = GameObject::Create("Talk")->AddComponent<Talks_TextShown>();
    talk->startTextCanvas.Reset(canvas);
    talk->startText.Reset(text);
    talk->textDelay = 2;
    talk->Dialog_text = {"Where am I?", "This house...", "I have to get out."};
    talk->Enable_Obj.emplace_back(next);
    f.Frames(1);
    talk->Show_Text();
    // The looks come at 0.52, 3.02, 7.42 and 7.52 s after Show_Text. The last two stand on either
    // side of the 7.5 s end, so the tutorial instance must still be null at one and set at the
    // other.
    f.Seconds(0.52f);
    EXPECT_TRUE(canvas->ActiveSelf());
    EXPECT_EQ(text->GetText(), "Where am I?");
    f.Seconds(2.5f);
    EXPECT_EQ(text->GetText(), "This house...");
    f.Seconds(4.4f);
    EXPECT_EQ(TutorialManager::instance(), nullptr);
    f.Seconds(0.1f);
    EXPECT_FALSE(canvas->ActiveSelf());
    EXPECT_TRUE(f.log.Contains("--start Tuts"));
    EXPECT_EQ(TutorialManager::instance(), tutorial);
    EXPECT_TRUE(next->ActiveSelf());
    // The talk switches off its own object at the end, while the object in Enable_Obj is switched
    // on.
    EXPECT_FALSE(talk->gameObject().ActiveSelf());
}

TEST(TypingStart, TypesOneCharacterEveryTimerTick) {
    SceneFixture f;
    auto* text = GameObject::Create("Story")->AddComponent<engine::Text>();
    auto* typing = text->gameObject().AddComponent<TypingStart>();
    typing->story = "Run";
    typing->textTimer = 0.5f;
    f.Frames(1);
    // The first character is there after a single frame, before any 0.5 s tick has passed, and the
    // typed text starts with a space. Each further half second adds one letter, so "Run" is
    // complete after two ticks.
    EXPECT_EQ(text->GetText(), " R");
    f.Seconds(0.5f);
    EXPECT_EQ(text->GetText(), " Ru");
    f.Seconds(0.5f);
    EXPECT_EQ(text->GetText(), " Run");
}
