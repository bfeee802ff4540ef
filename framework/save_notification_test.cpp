/*
 * Takes one notice through its whole life, advancing the scene in steps that each end just past a
 * change, then asks for it a second time.
 */
#include "framework/save_notification.h"

#include "engine/testing/scene_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

#include <gtest/gtest.h>

TEST(SaveNotification, FadesInStaysItsTimeThenGoesAtOnce) {
    engine::testing::SceneFixture f;
    engine::GameObject* notice = f.rt->CreateObject("Notice");
    auto* image = notice->AddComponent<engine::Image>();
    auto* text = f.rt->CreateObject("Label")->AddComponent<engine::Text>();
    image->SetAlpha(0);
    text->SetAlpha(0);
    engine::GameObject* host = f.rt->CreateObject("Host");
    // The host stays inactive until its handles are set, so that Awake finds the notice to hide.
    host->SetActive(false);
    auto* save = host->AddComponent<SaveNotification>();
    save->saveNotification = notice;
    save->s_image = image;
    save->s_text = text;
    host->SetActive(true);
    f.Frames(1);
    EXPECT_FALSE(notice->ActiveSelf()) << "hidden when created";

    save->ShowSaveNotification(1.0f);
    EXPECT_TRUE(notice->ActiveSelf());
    // 0.6 s outlasts the 0.5 s fade-in and ends inside the 1 s stay.
    f.Seconds(0.6f);
    EXPECT_FLOAT_EQ(image->Alpha(), 1);
    EXPECT_FLOAT_EQ(text->Alpha(), 1);
    EXPECT_TRUE(notice->ActiveSelf());
    // Now 1.6 s in, past the 1.5 s of fade and stay.
    f.Seconds(1.0f);
    EXPECT_FALSE(notice->ActiveSelf());
    EXPECT_TRUE(save->isFaded);
    f.Seconds(0.6f);
    EXPECT_NEAR(text->Alpha(), 0.1f, 1e-4);

    save->ShowSaveNotification(1.0f);
    EXPECT_FALSE(notice->ActiveSelf()) << "once faded, the notice is not shown again";
}
