// The sample game played from its first scene with its own scripted input, as the runner plays
// it: the gate, the main menu's New Game, the loader scene, pause, a pick-up with its notices,
// and an ad.
#include "engine/core/scene.h"
#include "engine/services/ad_network.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "tests/scenario_run.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace engine::testing;

namespace {

struct DemoRun : ScenarioRun {
    std::vector<std::pair<float, std::string>> views;  // what the screen showed, when it changed
    std::vector<std::pair<float, std::string>> scenes; // the active scene, when it changed

    void Play(const std::string& script, float seconds) {
        AddInput(script, "script");
        if (::testing::Test::HasFatalFailure()) return;
        LoadScene("First");
        if (::testing::Test::HasFatalFailure()) return;
        PlayFor(seconds, [this](int) {
            const std::string& scene = SceneManager::GetActiveScene().Name();
            if (scenes.empty() || scenes.back().second != scene)
                scenes.emplace_back(static_cast<float>(f.rt->unscaledTime), scene);
            std::string view = UiTextView::Render();
            if (views.empty() || views.back().second != view)
                views.emplace_back(static_cast<float>(f.rt->unscaledTime), std::move(view));
        });
    }
    // The first moment the screen showed `text`, or a negative time.
    float FirstShown(const std::string& text) const {
        for (auto& [t, v] : views)
            if (v.find(text) != std::string::npos) return t;
        return -1;
    }
    // When `scene` became the active scene, or a negative time.
    float Entered(const std::string& scene) const {
        for (auto& [t, s] : scenes)
            if (s == scene) return t;
        return -1;
    }
    bool ShownAt(float time, const std::string& text) const {
        const std::string* last = nullptr;
        for (auto& [t, v] : views)
            if (t <= time + 1e-4f) last = &v;
        return last && last->find(text) != std::string::npos;
    }
};

std::string DefaultScript() {
    auto text = Files::ReadAllText(SourcePath("data/demo/input/default.txt"));
    return text ? text.Value() : std::string();
}

} // namespace

TEST(DemoGame, TheScriptedRunGoesThroughTheMenuAndTheLoaderThenPausesAndPicksUpTheKey) {
    DemoRun run;
    run.Play(DefaultScript(), 21.0f);
    EXPECT_EQ(StoredSettings::GetInt("isConsentYes", -1), 1);
    EXPECT_EQ(StoredSettings::GetInt("PlayerAge", -1), 16);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "GAMEPLAY");

    // The gate, then the main menu a second after the answer, with nothing saved yet.
    float gate = run.FirstShown("How old are you?");
    EXPECT_GE(gate, 0);
    float menu = run.Entered("Menu");
    EXPECT_NEAR(menu, 3.0f, 0.1f);
    EXPECT_TRUE(run.ShownAt(3.5f, "New Game"));
    EXPECT_TRUE(run.ShownAt(3.5f, "No saved games yet"));
    // New Game: the loader scene names the house and its act, shows a tip, and once the house
    // is read asks for the key that hands over to it.
    float loader = run.Entered("Loading");
    EXPECT_NEAR(loader, 4.0f, 0.1f);
    EXPECT_TRUE(run.ShownAt(4.5f, "SceneName: Text \"GAMEPLAY\""));
    EXPECT_TRUE(run.ShownAt(4.5f, "Act 1: The house."));
    EXPECT_TRUE(run.ShownAt(4.5f, "Tip: "));
    EXPECT_TRUE(run.ShownAt(6.4f, "Press any key or tap the screen to continue"));
    EXPECT_FALSE(run.ShownAt(6.4f, "Tip: ")) << "the prompt takes the tips' place";
    EXPECT_TRUE(run.f.log.Contains("[ads] interstitial (test-unit/interstitial) showing"))
        << "New Game shows an interstitial";
    // The key at 6.52 s and the half-second fade: the house, at the same moment in every run.
    EXPECT_NEAR(run.Entered("GAMEPLAY"), 7.02f, 0.03f);

    float paused = run.FirstShown("PAUSED");
    float picked = run.FirstShown("PICKED UP KEY");
    EXPECT_GT(paused, 8.4f);
    EXPECT_GT(picked, 11.0f);
    EXPECT_TRUE(run.ShownAt(9.5f, "PAUSED")) << "the second press at 8.7 s comes too soon and is ignored";
    EXPECT_FALSE(run.ShownAt(10.5f, "PAUSED"));
    EXPECT_TRUE(run.ShownAt(11.5f, "The key opens the cellar door"));
    EXPECT_TRUE(run.f.log.Contains("[ads] rewarded (test-unit/rewarded) watched to the end"));
    EXPECT_EQ(run.f.log.Count(LogLevel::Error), 3)
        << "the open-app notice and the missing configuration file";
}

TEST(DemoGame, WithoutAdFillTheAdButtonShowsTheNetworkError) {
    DemoRun run;
    ads::AdNetwork::Get().ApplyOverrides({"fill=0"});
    // Answer the gate, then press "Watch an ad" on the popups canvas that stays across scenes,
    // here over the main menu.
    run.Play("at 1.0 pointer click 960 370\nat 2.0 pointer click 760 390\nat 6.0 touch begin 0 1760 90\nat "
             "6.1 touch end 0 1760 90\n",
             7.0f);
    EXPECT_GT(run.FirstShown("NETWORK ERROR"), 6.0f);
    EXPECT_TRUE(run.f.log.Contains("Ad not avaible, try again later."));
}
