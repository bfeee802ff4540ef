// The sample game's gate answered by a child, with the scripted input a player would give: the
// age slider dragged down, then confirmed. A child's data must never be treated as an adult's:
// every ad request, whatever its format, carries the child tag, the age restriction and the
// non-personalised flag, in that run and in the next one on the same stored settings.
#include "engine/core/scene.h"
#include "engine/input/input_system.h"
#include "engine/input/timeline.h"
#include "engine/services/ad_network.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "framework/config_manager.h"

#include <gtest/gtest.h>

#include <set>

using namespace engine;
using namespace engine::testing;

namespace {

std::string Script(const char* name) {
    auto text = Files::ReadAllText(SourcePath(std::string("data/demo/input/") + name));
    return text ? text.Value() : std::string();
}

// Plays the first scene for `seconds` with `script` (none for an empty text) and gives every
// text the screen showed on the way.
// The play scene reads its configuration file once per process; each run here has a folder
// of its own.
struct FreshConfiguration {
    FreshConfiguration() { Brackwell::Configuration::ConfigManager::Reset(); }
    ~FreshConfiguration() { Brackwell::Configuration::ConfigManager::Reset(); }
};

std::string PlayFirstScene(SceneFixture& f, const std::string& script, float seconds) {
    if (!script.empty())
        f.rt->GetSystem<InputSystem>()->AddSource(
            std::make_unique<InputTimelineSource>(InputTimeline::Parse(script, "script")));
    if (!f.rt->LoadSceneNow("First")) return {};
    std::string shown;
    for (int i = 0; i < static_cast<int>(seconds / f.step); ++i) {
        f.Frames(1);
        shown += UiTextView::Render();
    }
    return shown;
}

void ExpectEveryRequestMarkedForAChild(const char* run) {
    auto requests = ads::AdNetwork::Get().Requests();
    ASSERT_FALSE(requests.empty()) << run;
    std::set<ads::AdFormat> formats;
    for (const ads::RequestRecord& r : requests) {
        std::string what = std::string(run) + ": " + std::string(ads::FormatName(r.format));
        formats.insert(r.format);
        EXPECT_EQ(r.childDirected, ads::ChildDirectedTag::True) << what;
        EXPECT_TRUE(r.ageRestricted) << what;
        EXPECT_EQ(r.extras.count("npa") ? r.extras.at("npa") : "", "1") << what;
    }
    // The sample asks for every format it uses: the banner, the interstitial and both rewarded.
    EXPECT_EQ(formats.size(), 4u) << run;
}

} // namespace

TEST(ChildGate, AChildsAnswerMarksEveryRequestOfThisRunAndTheNext) {
    FreshConfiguration configuration;
    SceneFixture f{"data/demo"};
    std::string shown = PlayFirstScene(f, Script("child.txt"), 12.0f);
    EXPECT_NE(shown.find("I am 10 Years Old"), std::string::npos) << "the slider follows the finger";
    EXPECT_EQ(StoredSettings::GetInt("PlayerAge", -1), 10);
    EXPECT_EQ(StoredSettings::GetInt("isConsentYes", -1), 0);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu") << "the gate leads to the main menu";
    EXPECT_TRUE(f.log.Contains("[ads] rewarded (test-unit/rewarded) watched to the end"));
    ExpectEveryRequestMarkedForAChild("first run");

    f.Restart();
    shown = PlayFirstScene(f, {}, 5.0f);
    EXPECT_EQ(shown.find("How old are you?"), std::string::npos) << "the answer holds";
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");
    ExpectEveryRequestMarkedForAChild("second run");
}
