// The tutorial played in its own act, where every requester of the layout editor is heard: the
// same moves as a first game (data/demo/input/tutorial.txt), but there the drag of a button's
// copy brings its own step, so the colour already ends the tutorial and the save finds no step
// left.
#include "engine/core/scene.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "flow/tutorial_manager.h"
#include "framework/constants.h"
#include "tests/scenario_run.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

using namespace engine;
using namespace engine::testing;

namespace {
struct ActPlay : ScenarioRun {
    std::vector<std::pair<float, std::string>> views;
    ~ActPlay() {
        if (!std::getenv("OPTIONS_TRACE")) return;
        for (auto& [t, v] : views)
            std::printf("---- %.2f\n%s\n", t, v.c_str());
    }
    void Play(const std::string& scene, const std::string& script, float seconds) {
        AddInput(script, scene);
        if (::testing::Test::HasFatalFailure()) return;
        LoadScene(scene);
        if (::testing::Test::HasFatalFailure()) return;
        PlayUntil(seconds, [this] {
            std::string view = UiTextView::Render();
            if (views.empty() || views.back().second != view) views.emplace_back(Now(), std::move(view));
        });
    }
    bool ShownAt(float time, const std::string& text) const {
        const std::string* last = nullptr;
        for (auto& [t, v] : views)
            if (t <= time + 1e-4f) last = &v;
        return last && last->find(text) != std::string::npos;
    }
};
} // namespace

TEST(Tutorial, InItsOwnActTheDragBringsItsStepAndTheColourEndsIt) {
    ActPlay run;
    // As the acts menu's tutorial entry leaves it.
    Constants::SetCurrentActPlaying(-1);
    auto script = Files::ReadAllText(SourcePath("data/demo/input/tutorial.txt"));
    ASSERT_TRUE(script);
    run.Play("GAMEPLAY", script.Value(), 32.0f);
    auto* tutorial = TutorialManager::instance();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(run.ShownAt(24.2f, "Make the on-screen buttons yours"));
    // Controls at 25.5 opens the editor (step 6); the drag at 26.1 asks for step 7, which comes
    // a second and a half later.
    EXPECT_TRUE(run.ShownAt(26.0f, "Change a button's size on the slider, or drag it"));
    EXPECT_TRUE(run.ShownAt(27.5f, "Change a button's size on the slider, or drag it"));
    EXPECT_TRUE(run.ShownAt(27.8f, "Pick a colour on the strip")) << "the drag's step";
    // The size at 28.0 brings step 8, the colour at 30.0 step 9, past the last: done.
    EXPECT_TRUE(run.ShownAt(29.8f, "Save your layout"));
    EXPECT_FALSE(run.ShownAt(30.3f, "Save your layout"));
    EXPECT_EQ(tutorial->currentIndex, 9) << "the save at 30.5 finds no step left";
    GameObject* blocker = run.f.rt->Find("HouseTutorial/DoorBlocker", true);
    ASSERT_NE(blocker, nullptr);
    EXPECT_FALSE(blocker->ActiveSelf());
    EXPECT_EQ(StoredSettings::GetInt("isTutorialComplete", 0), 1);
    EXPECT_EQ(StoredSettings::GetInt("IsPositionChanged", 0), 1) << "the save still keeps the layout";
}
