// The first scene's gate answered with the keyboard alone, on a fresh folder: the arrows pick
// the age slider and move it, Enter confirms, and the consent question that follows for a
// grown-up takes Enter too.
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/timeline.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

TEST(DemoGame, TheGateCanBeAnsweredWithKeysAlone) {
    SceneFixture f{"data/demo"};
    auto* input = f.rt->GetSystem<InputSystem>();
    ASSERT_NE(input, nullptr);
    // Down selects the first control (the age slider), right takes the age from 16 to 17, down
    // goes on to Confirm; once the question shows, the first arrow selects Yes.
    input->AddSource(std::make_unique<InputTimelineSource>(InputTimeline::Parse(R"(
        at 1.0 key tap DownArrow
        at 1.2 key tap RightArrow
        at 1.4 key tap DownArrow
        at 1.6 key tap Return
        at 2.0 key tap RightArrow
        at 2.4 key tap Return
    )",
                                                                                "keys")));
    ASSERT_NE(f.rt->LoadSceneNow("First"), nullptr);
    f.Seconds(0.9f);
    EXPECT_NE(UiTextView::Render().find("How old are you?"), std::string::npos) << UiTextView::Render();
    f.Seconds(1.2f);
    std::string question = UiTextView::Render();
    auto yes = question.find("Yes:");
    ASSERT_NE(yes, std::string::npos) << question;
    std::string yesLine = question.substr(yes, question.find('\n', yes) - yes);
    EXPECT_NE(yesLine.find("[Button] (selected)"), std::string::npos) << question;
    f.Seconds(2.0f);

    EXPECT_EQ(StoredSettings::GetInt("PlayerAge", -1), 17);
    EXPECT_EQ(StoredSettings::GetInt("isConsentYes", -1), 1);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
    EXPECT_FALSE(f.log.Contains("Exception"));
}
