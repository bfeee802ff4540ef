// The sample's first act played as a player plays it: the objectives announced at the start of
// the play scene, the free hint and a hint paid for with a rewarded ad, the key, the cellar door,
// the two power switches and the act's end; then a caught player's revive offer, and the same act
// with no ads to be had.
#include "engine/audio/audio_log.h"
#include "engine/core/scene.h"
#include "engine/services/ad_network.h"
#include "engine/services/analytics.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/ui_text_view.h"
#include "flow/in_house_item_counter.h"
#include "flow/objective_item_setting.h"
#include "flow/objective_manager.h"
#include "flow/revive_act_player.h"
#include "framework/constants.h"
#include "player/health_manager.h"
#include "tests/scenario_run.h"
#include "world/interactive_item.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

using namespace engine;
using namespace engine::testing;

namespace {

struct StoryRun : ScenarioRun {
    std::vector<std::pair<float, std::string>> views;
    std::vector<std::pair<float, std::string>> events;
    int listener = -1;

    StoryRun() {
        Analytics::Clear();
        listener = Analytics::AddListener(
            [this](const std::string& e) { events.emplace_back(static_cast<float>(f.rt->unscaledTime), e); });
    }
    ~StoryRun() {
        Analytics::RemoveListener(listener);
        if (std::getenv("STORY_TRACE")) {
            for (auto& [t, e] : events)
                std::printf("%6.2f %s\n", t, e.c_str());
            for (auto& e : f.log.Entries())
                if (e.text.find("GROUNDED") == std::string::npos) std::printf("log %s\n", e.text.c_str());
        }
    }

    void Start(const std::string& script) {
        AddInput(script, "story");
        if (::testing::Test::HasFatalFailure()) return;
        LoadScene("First");
    }
    void PlayUntil(float seconds) {
        ScenarioRun::PlayUntil(seconds, [this] {
            std::string view = UiTextView::Render();
            if (views.empty() || views.back().second != view) views.emplace_back(Now(), std::move(view));
        });
    }
    float FirstShown(const std::string& text, float after = 0) const {
        for (auto& [t, v] : views)
            if (t >= after && v.find(text) != std::string::npos) return t;
        return -1;
    }
    bool ShownAt(float time, const std::string& text) const {
        const std::string* last = nullptr;
        for (auto& [t, v] : views)
            if (t <= time + 1e-4f) last = &v;
        return last && last->find(text) != std::string::npos;
    }
    int Logged(const std::string& name) const {
        return static_cast<int>(
            std::count_if(events.begin(), events.end(), [&](auto& e) { return e.second == name; }));
    }
    float LoggedAt(const std::string& name) const {
        for (auto& [t, e] : events)
            if (e == name) return t;
        return -1;
    }
};

std::string Script(const std::string& name) {
    auto text = Files::ReadAllText(SourcePath("data/demo/input/" + name));
    return text ? text.Value() : std::string();
}

} // namespace

// data/demo/input/story.txt, step by step as the player sees it.
TEST(Story, TheFirstActIsPlayedToItsEnd) {
    StoryRun run;
    run.Start(Script("story.txt"));
    run.PlayUntil(37);

    // The act's objectives arrive together with the bound inventory key, and the first is the task.
    float announced = run.FirstShown("You have new objectives, press [Tab] and check them.");
    EXPECT_GT(announced, 7.0f) << "in the play scene, past the menu and the loader";
    EXPECT_LT(announced, 9.0f);
    EXPECT_TRUE(run.ShownAt(8.5f, "FIND THE KEY"));
    EXPECT_TRUE(run.ShownAt(8.5f, "TASK - 3"));
    EXPECT_TRUE(run.ShownAt(8.5f, "Switch on the power: 0/2 switches"));
    EXPECT_TRUE(run.ShownAt(8.5f, "Label: Text \"Hint\"")) << "the first objective has a hint to offer";

    // The free hint: a marker on the key a second after the press, gone four seconds later.
    EXPECT_FALSE(run.ShownAt(9.5f, "Key"));
    float marker = run.FirstShown("] Key", 9.0f);
    EXPECT_NEAR(marker, 10.1f, 0.15f);
    EXPECT_FALSE(run.ShownAt(14.5f, "] Key"));
    EXPECT_TRUE(run.ShownAt(14.5f, "Hint"));

    // The second press offers a hint for an ad; the watched ad gives it.
    EXPECT_TRUE(run.ShownAt(15.5f, "Watch an ad for another hint?"));
    EXPECT_TRUE(run.f.log.Contains("Watching Ad for Help Reward"));
    float paid = run.FirstShown("] Key", 16.0f);
    EXPECT_GT(paid, 17.0f);
    EXPECT_LT(paid, 25.0f);

    // The key: the first objective is done, and the cellar becomes the task.
    float keyDone = run.LoggedAt("Act_1_ObjectiveComplete_0");
    EXPECT_NEAR(keyDone, 26.1f, 0.2f);
    EXPECT_TRUE(run.ShownAt(keyDone + 0.5f, "Objective Updated"));
    EXPECT_TRUE(run.ShownAt(keyDone + 0.5f, "OPEN THE CELLAR"));
    EXPECT_EQ(StoredSettings::GetInt("ObjectiveStatus_0_0", 0), 1);

    // The cellar, then the power counted switch by switch, then the act's end.
    float cellar = run.LoggedAt("Act_1_ObjectiveComplete_1");
    float power = run.LoggedAt("Act_1_ObjectiveComplete_2");
    EXPECT_GT(cellar, 29.0f);
    EXPECT_GT(power, cellar);
    EXPECT_GT(run.FirstShown("Switch on the power: 1/2 switches"), cellar);
    EXPECT_GE(run.FirstShown("SWITCH ON THE POWER"), cellar);
    float ended = run.LoggedAt("Act_Completed_1");
    EXPECT_NEAR(ended, power, 0.05f);
    EXPECT_NEAR(run.FirstShown("ACT 1 COMPLETE"), ended + 1.0f, 0.1f);
    for (const char* e : {"Act_1_ObjectiveComplete_0", "Act_1_ObjectiveComplete_1",
                          "Act_1_ObjectiveComplete_2", "Act_Completed_1"})
        EXPECT_EQ(run.Logged(e), 1) << e;
    EXPECT_EQ(Constants::TotalActsCompleted(), 1);
    EXPECT_EQ(Constants::CurrentActPlaying(), 1);
    EXPECT_EQ(StoredSettings::GetInt("firstTime", 0), 1);
    EXPECT_GE(AudioLog::Current().Count(AudioEvent::Start, "Click"), 4)
        << "the new-objective and completion sounds";
    EXPECT_EQ(run.f.log.Count(LogLevel::Error), 3) << "only the three every run starts with";
}

// Done stays done: a restart replays the stored objectives two seconds into the play scene, the
// cellar door stays open, and only what is left is the task.
TEST(Story, ARestartKeepsWhatWasDone) {
    StoryRun run;
    run.Start(Script("story.txt"));
    run.PlayUntil(31);
    ASSERT_EQ(StoredSettings::GetInt("ObjectiveStatus_0_1", 0), 1);
    ASSERT_EQ(StoredSettings::GetInt("ObjectiveStatus_0_2", 0), 0);

    run.f.Restart();
    run.views.clear();
    ASSERT_NE(run.f.rt->LoadSceneNow("GAMEPLAY"), nullptr);
    const float begun = static_cast<float>(run.f.rt->unscaledTime);
    run.PlayUntil(begun + 1.5f);
    EXPECT_TRUE(run.ShownAt(begun + 1.5f, "FIND THE KEY"));
    run.PlayUntil(begun + 3);
    auto* om = run.f.rt->FindObjectOfType<ObjectiveManager>();
    ASSERT_NE(om, nullptr);
    ASSERT_EQ(om->objectiveCache.size(), 3u);
    EXPECT_TRUE(om->objectiveCache[0]->isCompleted);
    EXPECT_TRUE(om->objectiveCache[1]->isCompleted);
    EXPECT_FALSE(om->objectiveCache[2]->isCompleted);
    auto* restore = run.f.rt->FindObjectOfType<ObjectiveItemSetting>();
    ASSERT_NE(restore, nullptr);
    GameObject* shut = restore->actsObjectiveData[0].objectiveData[1].ObjectItem.Get();
    GameObject* open = restore->actsObjectiveData[0].objectiveData[1].objectiveCompleteItem.Get();
    ASSERT_TRUE(shut && open);
    EXPECT_EQ(open->Name(), "CellarDoorOpen");
    EXPECT_FALSE(shut->ActiveSelf());
    EXPECT_TRUE(open->ActiveSelf());
    EXPECT_TRUE(run.ShownAt(begun + 3, "Switch on the power: 0/2 switches"));
    EXPECT_FALSE(run.ShownAt(begun + 3, "ACT 1 COMPLETE"));
}

namespace {
// The gate, New Game, the loader, the play scene, and the player caught at 12 s as an
// antagonist would catch them.
const char* caughtScript = "at 1.0 pointer click 960 370\nat 2.0 pointer click 760 390\n"
                           "at 4.0 pointer click 460 740\nat 6.52 key down Insert\nat 7.5 key up Insert\n"
                           "at 13.0 touch begin 0 810 440\nat 13.1 touch end 0 810 440\n";

void Catch(StoryRun& run) {
    auto* health = run.f.rt->FindObjectOfType<HealthManager>();
    ASSERT_NE(health, nullptr);
    health->CheckReviveGameplay();
}
} // namespace

// Caught: the offer counts down from nine; the watched ad brings the player back and the offer
// goes, and no death is counted.
TEST(Story, AWatchedAdRevivesTheCaughtPlayer) {
    StoryRun run;
    run.Start(caughtScript);
    run.PlayUntil(12);
    Catch(run);
    run.PlayUntil(12.5f);
    EXPECT_TRUE(run.ShownAt(12.5f, "CAUGHT! Watch an ad to get away?"));
    EXPECT_EQ(run.Logged("Revive_Dialog_Show"), 1);
    run.PlayUntil(23);
    EXPECT_EQ(run.Logged("Revive_Clicked"), 1);
    float revived = run.FirstShown("Revived!");
    EXPECT_GT(revived, 13.0f);
    EXPECT_LT(revived, 22.0f);
    EXPECT_FALSE(run.ShownAt(22.5f, "CAUGHT!"));
    EXPECT_EQ(run.f.rt->FindObjectOfType<HealthManager>()->Health, 100);
    EXPECT_EQ(run.Logged("Player_Dead_Act_1"), 0);
}

// With no ads to be had: the paid hint is refused, and the revive offer runs out into the dead
// panel ten seconds after it opened.
TEST(Story, WithoutAdsTheHintIsRefusedAndTheOfferEndsInTheDeadPanel) {
    StoryRun run;
    ads::AdNetwork::Get().ApplyOverrides({"fill=0"});
    // The story up to the two hints; the player is caught before the key.
    const std::string story = Script("story.txt");
    run.Start(story.substr(0, story.find("# The Use button")));
    run.PlayUntil(25);
    EXPECT_GT(run.FirstShown("] Key", 9.0f), 9.9f) << "the free hint needs no ad";
    EXPECT_GT(run.FirstShown("NETWORK ERROR", 16.0f), 16.0f);
    EXPECT_LT(run.FirstShown("] Key", 16.0f), 0) << "no ad, no paid hint";
    EXPECT_TRUE(run.ShownAt(24.5f, "Hint")) << "the button is there to try again";

    Catch(run);
    const float caught = static_cast<float>(run.f.rt->unscaledTime);
    run.PlayUntil(caught + 0.5f);
    EXPECT_TRUE(run.ShownAt(caught + 0.5f, "CAUGHT!"));
    // Revive, with no ad to show: the offer stays and counts on.
    run.f.rt->FindObjectOfType<ReviveActPlayer>()->ShowAd();
    EXPECT_EQ(run.Logged("Revive_Clicked"), 1);
    run.PlayUntil(caught + 9.5f);
    EXPECT_TRUE(run.ShownAt(caught + 9.5f, "CAUGHT!"));
    EXPECT_FALSE(run.ShownAt(caught + 9.5f, "GAME OVER"));
    run.PlayUntil(caught + 10.5f);
    EXPECT_NEAR(run.LoggedAt("Player_Dead_Act_1"), caught + 10, 0.1f);
    EXPECT_TRUE(run.ShownAt(caught + 10.5f, "GAME OVER"));
    EXPECT_FALSE(run.ShownAt(caught + 10.5f, "CAUGHT!"));
}

// The fuse box counts the fuse as one step of the power, once, when the fuse drops into it.
TEST(Story, TheFuseBoxCountsTheFuseOnce) {
    StoryRun run;
    Constants::SetIsTutorialComplete(true);
    ASSERT_NE(run.f.rt->LoadSceneNow("GAMEPLAY"), nullptr);
    run.PlayUntil(1);
    ASSERT_TRUE(run.ShownAt(1, "Switch on the power: 0/2 switches"));
    auto* om = run.f.rt->FindObjectOfType<ObjectiveManager>();
    InHouseItemCounter* box = run.f.rt->FindObjectOfType<InHouseItemCounter>();
    ASSERT_TRUE(om && box);
    GameObject* fuse = nullptr;
    for (auto* item : run.f.rt->FindObjectsOfType<InteractiveItem>())
        if (item->ItemName == "Fuse") fuse = &item->gameObject();
    ASSERT_NE(fuse, nullptr);
    for (int drop = 0; drop < 2; ++drop) {
        fuse->transform().SetPosition(box->transform().Position() + Vector3{0, 1.2f, 0});
        run.PlayUntil(static_cast<float>(run.f.rt->unscaledTime) + 1.5f);
    }
    EXPECT_TRUE(run.ShownAt(static_cast<float>(run.f.rt->unscaledTime), "Switch on the power: 1/2 switches"));
}
