/*
 * Checks both faders frame by frame: UIFader's step size, its two kinds of hold and its final snap
 * to 0, then how UIFade ends its object and its holder.
 */
#include "framework/ui_fade.h"
#include "framework/ui_fader.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/testing/scene_fixture.h"

#include <gtest/gtest.h>

using engine::GameObject;
using engine::testing::SceneFixture;

namespace {
// UIFader is no component, so this behaviour gives its routines something to run on.
class FaderOwner : public engine::Behaviour {
public:
    UIFader fader;
};
} // namespace

VREX_REFLECT(FaderOwner) {
    t.Base<engine::Behaviour>();
}

TEST(UIFaderTest, AlphaFadeStartsAtZeroAndStepsByThePhysicsStep) {
    SceneFixture f;
    auto* owner = GameObject::Create("Owner")->AddComponent<FaderOwner>();
    owner->StartCoroutine(owner->fader.StartFadeIO(0.7f, 2, 1, 5, 0, UIFader::FadeOutAfter::Bool));
    // StartCoroutine runs the routine up to its first wait, so one step has been taken already: a
    // step of 0.02 at speed 2 gives 0.04. Ten more frames give 0.44.
    EXPECT_NEAR(owner->fader.m_Alpha, 0.04f, 1e-5f) << "the start value is not used";
    // The same gain per frame at any frame length.
    f.rt->StepFrames(10, 0.1f);
    EXPECT_NEAR(owner->fader.m_Alpha, 0.44f, 1e-4f);
    f.Frames(20);
    EXPECT_TRUE(owner->fader.fadedIn);
    EXPECT_EQ(owner->fader.m_Alpha, 1.0f);
    // A Bool hold lasts until the owner asks for the fade-out.
    f.Seconds(5);
    EXPECT_EQ(owner->fader.m_Alpha, 1.0f);
    owner->fader.fadeOut = true;
    // Speed 5 takes 0.1 off per frame, so nine frames bring 1 down to about 0.1 and the tenth ends
    // at exactly 0.
    f.Frames(9);
    EXPECT_GT(owner->fader.m_Alpha, 0.0f);
    f.Frames(1);
    EXPECT_EQ(owner->fader.m_Alpha, 0.0f) << "stops below 0.1 and snaps to 0";
    EXPECT_TRUE(owner->fader.fadeCompleted);
}

TEST(UIFaderTest, TimeHoldCountsRealTimeWhilePaused) {
    SceneFixture f;
    auto* owner = GameObject::Create("Owner")->AddComponent<FaderOwner>();
    owner->StartCoroutine(
        owner->fader.StartFadeIO(engine::Color(0, 0, 0, 1), 10, 1, 50, 1, UIFader::FadeOutAfter::Time));
    // The fade-in gains 0.2 a frame and the fade-out loses 1, so the one-second hold is the long
    // part of the 1.3 seconds.
    f.rt->timeScale = 0;
    f.Seconds(1.3f);
    EXPECT_TRUE(owner->fader.fadeCompleted);
    EXPECT_EQ(owner->fader.m_fadeColor.a, 0.0f);
}

TEST(UIFadeTest, DisableEndsTheObjectThenTheHolderGoesNextFrame) {
    SceneFixture f;
    GameObject* notice = GameObject::Create("Notice");
    UIFade* fade = UIFade::CreateInstance(notice, "[UIFader] Notice", true);
    EXPECT_EQ(UIFade::CreateInstance(notice, "[UIFader] Notice", true), fade);
    fade->FadeInOut(1, 10, 10, 0.1f, false, UIFade::DisableTypeAfter::Disable, UIFade::FadeOutAfter::Time);
    int frames = 0;
    // The frame limit keeps a fade that does not end from hanging the test.
    while (notice->ActiveSelf() && frames < 200) {
        f.Frames(1);
        ++frames;
    }
    ASSERT_FALSE(notice->ActiveSelf());
    EXPECT_NE(f.rt->Find("[UIFader] Notice"), nullptr);
    f.Frames(1);
    EXPECT_EQ(f.rt->Find("[UIFader] Notice"), nullptr);
    EXPECT_EQ(UIFade::FindUIFader(notice), nullptr);
}

TEST(UIFadeTest, FaderWithoutAFadeDisablesItsObjectAtOnce) {
    SceneFixture f;
    GameObject* notice = GameObject::Create("Notice");
    UIFade::CreateInstance(notice, "[UIFader] Notice", true);
    // No FadeInOut was called, so `start` is still false and the first Update goes to EndFade with
    // the default Disable.
    f.Frames(2);
    EXPECT_FALSE(notice->ActiveSelf());
}
