// The options menu and the quality panels played from the sample's data as a player uses them:
// the menu scene's options (volume, sensitivity, the four effect switches, fullscreen, the
// quality level, the background sound and a rebound key) kept across a restart, and the play
// scene's quality panel with its fog, glow, draw distances and muted listener.
#include "engine/audio/audio_listener.h"
#include "engine/core/date_time.h"
#include "engine/core/scene.h"
#include "engine/input/cursor.h"
#include "engine/input/input_system.h"
#include "engine/input/timeline.h"
#include "engine/render/camera.h"
#include "engine/render/full_screen_effect.h"
#include "engine/render/light.h"
#include "engine/render/post_process_volume.h"
#include "engine/render/quality_settings.h"
#include "engine/render/screen.h"
#include "engine/services/asset_bundle_cache.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_text_view.h"
#include "flow/help_button_manager.h"
#include "flow/load_asset_bundles.h"
#include "flow/tab_button.h"
#include "flow/tutorial_manager.h"
#include "flow/ui_custom_options.h"
#include "framework/config_manager.h"
#include "framework/constants.h"
#include "framework/input_controller.h"
#include "framework/vrex_game_manager.h"
#include "player/interact_manager.h"
#include "player/inventory.h"
#include "player/player_controller.h"

#include <gtest/gtest.h>

#include <fmt/format.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <thread>
#include <unistd.h>

using namespace engine;
using namespace engine::testing;

namespace {

std::string Script(const std::string& name) {
    auto text = Files::ReadAllText(SourcePath("data/demo/input/" + name));
    return text ? text.Value() : std::string();
}

struct Playthrough {
    explicit Playthrough(const std::string& data = "data/demo") : f(data) {}
    SceneFixture f;
    std::vector<std::pair<float, std::string>> views;
    ~Playthrough() { Dump(); }
    // With OPTIONS_TRACE set, every view seen so far and the log.
    void Dump() const {
        if (!std::getenv("OPTIONS_TRACE")) return;
        for (auto& [t, v] : views)
            std::printf("---- %.2f\n%s\n", t, v.c_str());
        for (auto& e : f.log.Entries())
            std::printf("log %s\n", e.text.c_str());
    }

    void Play(const std::string& scene, const std::string& script, float seconds) {
        auto* input = f.rt->GetSystem<InputSystem>();
        ASSERT_NE(input, nullptr);
        if (!script.empty())
            input->AddSource(std::make_unique<InputTimelineSource>(InputTimeline::Parse(script, scene)));
        ASSERT_NE(f.rt->LoadSceneNow(scene), nullptr);
        PlayUntil(seconds);
    }
    void PlayUntil(float seconds) {
        while (f.rt->unscaledTime < seconds - 1e-4) {
            f.Frames(1);
            std::string view = UiTextView::Render();
            // A bundle download runs on its own thread in wall-clock time while frames here run
            // as fast as they can, so the download screen's frames give it a moment until it
            // has an outcome to show.
            if (f.rt->FindObjectOfType<LoadAssetBundles>() && view.find("Continue") == std::string::npos &&
                view.find("The download failed.") == std::string::npos)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (views.empty() || views.back().second != view)
                views.emplace_back(static_cast<float>(f.rt->unscaledTime), std::move(view));
        }
    }
    // Plays until the view shows `text` or `limit` seconds; the moment it stopped.
    float PlayUntilShown(const std::string& text, float limit) {
        while (f.rt->unscaledTime < limit - 1e-4 &&
               (views.empty() || views.back().second.find(text) == std::string::npos))
            PlayUntil(static_cast<float>(f.rt->unscaledTime) + 0.02f);
        return static_cast<float>(f.rt->unscaledTime);
    }
    float FirstShown(const std::string& text) const {
        for (auto& [t, v] : views)
            if (v.find(text) != std::string::npos) return t;
        return -1;
    }
    bool ShownAt(float time, const std::string& text) const {
        const std::string* last = nullptr;
        for (auto& [t, v] : views)
            if (t <= time + 1e-4f) last = &v;
        return last && last->find(text) != std::string::npos;
    }
    std::string ConfigText() const {
        auto text = Files::ReadAllText(Brackwell::Configuration::ConfigManager::fullPath);
        return text ? text.Value() : std::string();
    }
};

bool EffectOn(const std::string& volumeObject, PostEffect effect) {
    GameObject* go = Runtime::Current().Find(volumeObject, true);
    auto* volume = go ? go->GetComponent<PostProcessVolume>() : nullptr;
    auto* settings = volume ? volume->Profile()->GetSettings(effect) : nullptr;
    return settings && settings->enabled.value;
}

} // namespace

// data/demo/input/options.txt: every choice is kept exactly as set, and comes back after a restart.
TEST(Options, TheMenuKeepsEverySettingAcrossARestart) {
    Playthrough run;
    const bool wasFullscreen = Screen::FullScreen();
    run.Play("Acts", Script("options.txt"), 7.5f);

    // The sliders show their two-decimal value; the sensitivity's tie went to the even digit.
    EXPECT_TRUE(run.ShownAt(1.9f, "Text \"0.25\"")) << "volume a quarter along its slider";
    EXPECT_TRUE(run.ShownAt(2.4f, "Text \"7.52\"")) << "sensitivity 7.525 rounds to 7.52";
    // The switches start from the menu's effect profile: grain on, motion blur off.
    EXPECT_TRUE(run.ShownAt(1.2f, "Film grain"));
    // The rebind: the row waits for a key, E is Use's, the dialog says so, Rewrite takes it over.
    EXPECT_TRUE(run.ShownAt(5.3f, "Text \"Press Key\""));
    EXPECT_TRUE(run.ShownAt(5.8f, "Input key \"E\" is already defined"));
    EXPECT_FALSE(run.ShownAt(6.3f, "is already defined"));
    auto* controller = run.f.rt->FindObjectOfType<InputController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetInput("LeanRight"), KeyCode::E);
    EXPECT_EQ(controller->GetInput("Use"), KeyCode::None);

    // Apply stored the general settings, applied the screen change and wrote the switches.
    EXPECT_FLOAT_EQ(Constants::Volume(), 0.25f);
    EXPECT_FLOAT_EQ(AudioListener::volume, 0.25f);
    EXPECT_FLOAT_EQ(Constants::Sensitivity(), 7.52f);
    EXPECT_NE(Screen::FullScreen(), wasFullscreen);
    EXPECT_FALSE(EffectOn("OptionsMenu/Effects", PostEffect::Grain));
    EXPECT_TRUE(EffectOn("OptionsMenu/Effects", PostEffect::MotionBlur));
    const std::string config = run.ConfigText();
    EXPECT_NE(config.find("PostProcessing_Grain \"False\""), std::string::npos) << config;
    EXPECT_NE(config.find("PostProcessing_Bloom \"True\""), std::string::npos) << config;
    EXPECT_NE(config.find("PostProcessing_MotionBlur \"True\""), std::string::npos) << config;
    EXPECT_NE(config.find("PostProcessing_AmbientOcclusion \"True\""), std::string::npos) << config;
    EXPECT_NE(config.find("LeanRight \"E\""), std::string::npos) << config;
    // The quality panel stored and applied its choices at once.
    EXPECT_EQ(StoredSettings::GetInt("qualityLevel", -1), 2);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(StoredSettings::GetInt("BGSound", -1), 0);
    EXPECT_TRUE(AudioListener::pause);

    // A restart: the menu reads its switches back from the file, not from the profile.
    run.f.Restart();
    run.views.clear();
    run.Play("Acts", "at 0.5 pointer click 140 1020\n", 1.0f);
    EXPECT_FALSE(EffectOn("OptionsMenu/Effects", PostEffect::Grain));
    EXPECT_TRUE(EffectOn("OptionsMenu/Effects", PostEffect::MotionBlur));
    auto* options = run.f.rt->FindObjectOfType<UICustomOptions>();
    ASSERT_NE(options, nullptr);
    EXPECT_FALSE(options->GrainToggle->IsOn());
    EXPECT_TRUE(options->MotionBlurToggle->IsOn());
    EXPECT_TRUE(options->BloomToggle->IsOn());
    EXPECT_FLOAT_EQ(options->VolumeSlider->Value(), 0.25f);
    EXPECT_FLOAT_EQ(options->SensitivitySlider->Value(), 7.52f);
    EXPECT_TRUE(run.ShownAt(1.0f, "Image Check")) << "the high level's button is checked again";
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_TRUE(AudioListener::pause) << "the sound stays off";
    controller = run.f.rt->FindObjectOfType<InputController>();
    ASSERT_NE(controller, nullptr);
    EXPECT_EQ(controller->GetInput("LeanRight"), KeyCode::E);
}

// The Keys tab holds itself and releases General; every key row has a place of its own, so the
// first row can be clicked as well as the last.
TEST(Options, TheKeysTabShowsEveryKeyRowWhereItCanBeClicked) {
    Playthrough run;
    run.Play("Acts",
             "at 1.0 pointer click 140 1020\nat 1.5 pointer click 1110 895\nat 2.0 pointer click 1430 818\n",
             2.5f);
    const std::string panel = "OptionsMenu/OptionsCanvas/OptionsPanel/";
    auto* keys = run.f.rt->Find(panel + "KeysTab", true)->GetComponent<TabButton>();
    auto* general = run.f.rt->Find(panel + "GeneralTab", true)->GetComponent<TabButton>();
    ASSERT_NE(keys, nullptr);
    ASSERT_NE(general, nullptr);
    EXPECT_TRUE(keys->holdColor);
    EXPECT_FALSE(general->holdColor);
    EXPECT_EQ(keys->btnImg->color, keys->HoldColor);
    EXPECT_EQ(general->btnImg->color, general->NormalColor);
    EXPECT_FALSE(run.ShownAt(2.4f, "Film grain")) << "the General page is hidden";
    GameObject* useKey = run.f.rt->Find(panel + "KeysPage/KeyRows/Use/Key/KeyText", true);
    GameObject* leanKey = run.f.rt->Find(panel + "KeysPage/KeyRows/LeanRight/Key/KeyText", true);
    ASSERT_NE(useKey, nullptr);
    ASSERT_NE(leanKey, nullptr);
    EXPECT_EQ(useKey->GetComponent<Text>()->text, "Press Key") << "the first row waits for its key";
    EXPECT_NE(leanKey->GetComponent<Text>()->text, "Press Key");
    // Rows apart: no two rows' key buttons share a spot.
    std::vector<Rect> spots;
    Transform& rows = run.f.rt->Find(panel + "KeysPage/KeyRows", true)->transform();
    for (int i = 0; i < rows.ChildCount(); ++i) {
        GameObject* row = &rows.GetChild(i)->gameObject();
        Rect r = row->transform().GetChild(1)->gameObject().GetComponent<RectTransform>()->ScreenRect();
        for (const Rect& other : spots)
            EXPECT_FALSE(other.Contains(r.Center())) << row->Name();
        spots.push_back(r);
    }
    EXPECT_EQ(spots.size(), 18u);
}

// Leaving the menu without Apply keeps nothing of what was changed.
TEST(Options, BackWithoutApplyKeepsNothing) {
    Playthrough run;
    const bool wasFullscreen = Screen::FullScreen();
    run.Play("Acts",
             "at 1.0 pointer click 140 1020\n"
             "at 1.5 pointer click 760 840\n"
             "at 2.0 pointer click 360 660\n"
             "at 2.5 pointer click 360 340\n"
             "at 3.0 pointer click 660 140\n",
             3.5f);
    EXPECT_FALSE(run.ShownAt(3.4f, "Film grain")) << "Back closed the panel";
    EXPECT_FLOAT_EQ(Constants::Volume(), Constants::defaultVolume);
    EXPECT_EQ(Screen::FullScreen(), wasFullscreen);
    EXPECT_EQ(run.ConfigText().find("PostProcessing_Grain"), std::string::npos);
    EXPECT_TRUE(EffectOn("OptionsMenu/Effects", PostEffect::Grain));
}

// data/demo/input/quality.txt: the play scene's panel sets fog, glow and the sound at once, the
// camera culls by layer from the first frame, and the level is kept for the next start.
TEST(Quality, ThePlayScenePanelAppliesAndKeepsTheLevel) {
    Playthrough run;
    run.Play("GAMEPLAY", Script("quality.txt"), 1.2f);
    GameObject* cameraObject = run.f.rt->Find("Player/Registry/FallEffect/MainCamera", true);
    ASSERT_NE(cameraObject, nullptr);
    auto* camera = cameraObject->GetComponent<Camera>();
    auto* glow = cameraObject->GetComponent<FullScreenEffect>();
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(glow, nullptr);
    // A first start: level 1, no glow, sound on.
    EXPECT_FLOAT_EQ(RenderSettings::FogDensity(), 0.015f);
    EXPECT_FALSE(glow->Enabled());
    EXPECT_FALSE(AudioListener::pause);
    EXPECT_EQ(QualitySettings::Names()[static_cast<std::size_t>(QualitySettings::GetQualityLevel())],
              "Medium");
    EXPECT_FLOAT_EQ(camera->layerCullDistances[0], 200);
    EXPECT_FLOAT_EQ(camera->layerCullDistances[11], 80);
    EXPECT_FLOAT_EQ(camera->layerCullDistances[9], 40);
    EXPECT_FLOAT_EQ(camera->layerCullDistances[8], 0);

    run.PlayUntil(4.0f);
    EXPECT_TRUE(run.ShownAt(1.8f, "Quality"));
    EXPECT_FLOAT_EQ(RenderSettings::FogDensity(), 0.02f);
    EXPECT_TRUE(glow->Enabled());
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_EQ(StoredSettings::GetInt("qualityLevel", -1), 2);
    EXPECT_TRUE(AudioListener::pause);
    EXPECT_TRUE(run.ShownAt(2.8f, "Image SoundOff"));
    EXPECT_FALSE(run.ShownAt(2.8f, "Image SoundOn"));
    EXPECT_TRUE(Constants::PlayedGameOnce());

    run.f.Restart();
    run.views.clear();
    run.Play("GAMEPLAY", "", 0.5f);
    EXPECT_FLOAT_EQ(RenderSettings::FogDensity(), 0.02f);
    EXPECT_EQ(QualitySettings::GetQualityLevel(), 2);
    EXPECT_TRUE(AudioListener::pause);
}

// data/demo/input/layout.txt: the Use button's copy is dragged, resized and recoloured in the
// editor; Save moves the live button, and the next start shows it there.
TEST(Layout, TheEditedControlLayoutIsSavedAndComesBack) {
    Playthrough run;
    run.Play("GAMEPLAY", Script("layout.txt"), 1.8f);
    EXPECT_TRUE(run.ShownAt(1.8f, "Save"));
    EXPECT_FALSE(run.ShownAt(1.8f, "PAUSED")) << "the live HUD hides while editing";
    run.PlayUntil(4.5f);
    GameObject* use = run.f.rt->Find("HUD/GameplayButtons/UseButton", true);
    ASSERT_NE(use, nullptr);
    auto* rect = use->GetComponent<RectTransform>();
    ASSERT_NE(rect, nullptr);
    EXPECT_EQ(rect->anchoredPosition, Vector2(660, -280));
    EXPECT_NEAR(use->transform().LocalScale().x, 1.62f, 0.01f);
    EXPECT_TRUE(run.f.rt->Find("HUD/GameplayButtons", true)->ActiveInHierarchy())
        << "the buttons are back after the resume";
    EXPECT_EQ(StoredSettings::GetInt("IsPositionChanged", 0), 1);
    const std::string colour = StoredSettings::GetString("ColorTransparency", "");
    EXPECT_EQ(colour.size(), 8u);
    EXPECT_NE(colour, "489397FF");

    run.f.Restart();
    run.views.clear();
    run.Play("GAMEPLAY", "", 0.5f);
    use = run.f.rt->Find("HUD/GameplayButtons/UseButton", true);
    ASSERT_NE(use, nullptr);
    EXPECT_EQ(use->GetComponent<RectTransform>()->anchoredPosition, Vector2(660, -280));
    EXPECT_NEAR(use->transform().LocalScale().x, 1.62f, 0.01f);
}

// data/demo/input/tutorial.txt: a first game opens with the cut-scene and the talk, which starts
// the tutorial; each of the player's first moves brings the next step, then the layout editor's
// steps, taken while the game is paused, and the layout's save ends the tutorial.
TEST(Tutorial, TheFirstGamePlaysTheTutorialToItsEnd) {
    Playthrough run;
    run.Play("GAMEPLAY", Script("tutorial.txt"), 24.4f);
    // The cut-scene's view at half the fade, for its three seconds.
    EXPECT_FALSE(run.ShownAt(0.8f, "The door slams shut behind you."));
    EXPECT_TRUE(run.ShownAt(1.2f, "The door slams shut behind you."));
    EXPECT_TRUE(run.ShownAt(3.8f, "The door slams shut behind you."));
    EXPECT_FALSE(run.ShownAt(5.2f, "The door slams shut behind you."));
    EXPECT_FALSE(Constants::GetCutSceneStatus(1, 0)) << "seen, so it plays once per game";
    // The talk's two lines, then the first step.
    EXPECT_TRUE(run.ShownAt(6.0f, "Where am I? This is not my house."));
    EXPECT_TRUE(run.ShownAt(8.5f, "There must be another way out."));
    EXPECT_FALSE(run.ShownAt(9.9f, "Look around: move the mouse"));
    EXPECT_TRUE(run.ShownAt(10.5f, "Look around: move the mouse"));
    EXPECT_TRUE(run.f.log.Contains("STARTING TUTORIAL!--"));
    // Each move brings the next step a second and a half later; one step at a time.
    EXPECT_TRUE(run.ShownAt(12.9f, "Walk: hold W"));
    EXPECT_FALSE(run.ShownAt(12.9f, "Look around"));
    EXPECT_TRUE(run.ShownAt(15.9f, "Run: hold Left Shift and W"));
    EXPECT_TRUE(run.ShownAt(17.9f, "Jump: tap Space"));
    EXPECT_FALSE(run.ShownAt(21.4f, "Crouch: tap C"));
    EXPECT_TRUE(run.ShownAt(21.6f, "Crouch: tap C")) << "the jump at 20.0 asks for the next step";
    EXPECT_TRUE(run.ShownAt(24.2f, "Make the on-screen buttons yours"));
    auto* tutorial = TutorialManager::instance();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->currentIndex, 5);
    GameObject* blocker = run.f.rt->Find("HouseTutorial/DoorBlocker", true);
    ASSERT_NE(blocker, nullptr);
    EXPECT_TRUE(blocker->ActiveSelf()) << "the door stays blocked while the tutorial runs";

    // The editor, opened from the pause menu: its steps come while the game stands still. Outside
    // the tutorial's own act the game counts the tutorial as done, so the drag asks for nothing.
    run.PlayUntil(32.0f);
    EXPECT_TRUE(run.ShownAt(25.9f, "Change a button's size on the slider"));
    EXPECT_TRUE(run.ShownAt(29.4f, "Change a button's size on the slider"));
    EXPECT_TRUE(run.ShownAt(29.9f, "Pick a colour on the strip")) << "the size's step, while paused";
    EXPECT_TRUE(run.ShownAt(30.4f, "Save your layout"));
    EXPECT_FALSE(run.ShownAt(31.5f, "Save your layout"));
    EXPECT_EQ(tutorial->currentIndex, 9);
    EXPECT_FALSE(blocker->ActiveSelf()) << "the last step opens the door";
    EXPECT_EQ(StoredSettings::GetInt("isTutorialComplete", 0), 1);
    EXPECT_EQ(StoredSettings::GetInt("IsPositionChanged", 0), 1);

    // The next game: the cut-scene has been seen, and the tutorial stays complete.
    run.Dump();
    run.f.Restart();
    run.views.clear();
    run.Play("GAMEPLAY", "", 6.0f);
    EXPECT_FALSE(run.ShownAt(2.0f, "The door slams shut behind you."));
    EXPECT_TRUE(Constants::IsTutorialComplete());
}

namespace {
// The player set down at a spot of the house, facing along a yaw.
void Stand(Playthrough& run, Vector3 at, float yaw) {
    auto* pc = run.f.rt->FindObjectOfType<PlayerController>();
    ASSERT_NE(pc, nullptr);
    pc->transform().SetPosition(at);
    pc->transform().SetEulerAngles({0, yaw, 0});
    run.PlayUntil(static_cast<float>(run.f.rt->unscaledTime) + 0.1f);
}
// What the use key does to the object the view's centre rests on.
void Use(Playthrough& run, const std::string& object) {
    GameObject* target = run.f.rt->Find(object, true);
    ASSERT_NE(target, nullptr) << object;
    EXPECT_TRUE(run.f.rt->FindObjectOfType<InteractManager>()->Interact(target)) << object;
    run.PlayUntil(static_cast<float>(run.f.rt->unscaledTime) + 0.3f);
}
// A tap, as a phone player touches the screen (the mouse pointer is locked while playing).
void Click(Playthrough& run, float x, float y) {
    auto* input = run.f.rt->GetSystem<InputSystem>();
    const float now = static_cast<float>(run.f.rt->unscaledTime);
    input->AddSource(std::make_unique<InputTimelineSource>(
        InputTimeline::Parse(fmt::format("at {} touch begin 0 {} {}\nat {} touch end 0 {} {}\n", now + 0.05f,
                                         x, y, now + 0.1f, x, y),
                             "tap")));
    run.PlayUntil(now + 0.3f);
}
// A click with the mouse pointer, where it is free.
void PointerClick(Playthrough& run, float x, float y) {
    auto* input = run.f.rt->GetSystem<InputSystem>();
    const float now = static_cast<float>(run.f.rt->unscaledTime);
    input->AddSource(std::make_unique<InputTimelineSource>(
        InputTimeline::Parse(fmt::format("at {} pointer click {} {}\n", now + 0.05f, x, y), "click")));
    run.PlayUntil(now + 0.3f);
}
std::string Moment(std::int64_t secondsFromNow) {
    return std::to_string(DateTime::Now().ToBinary() + secondsFromNow * 10'000'000);
}
} // namespace

// The tutorial's later steps, each asked for by its own requester in the house: the inventory
// key (11, 14, 18, 19), the hint given for an ad (13), the tutorial's hint routine (16), a Complete
// objective trigger (17) and the study door unlocked with its key (20). Each moves one step.
TEST(Tutorial, EachLaterRequesterMovesItsStep) {
    Playthrough run;
    // The tutorial's own act: there the conditioned requesters (16, 17, 20) are heard.
    Constants::SetCurrentActPlaying(-1);
    run.Play("GAMEPLAY", "", 0.5f);
    auto* tm = run.f.rt->FindObjectOfType<TutorialManager>();
    ASSERT_NE(tm, nullptr);
    tm->StartTutorial();
    // The sample's tutorial ends at step 10; the later steps' panels are left empty.
    tm->GameplayUI.resize(21);
    run.PlayUntil(0.6f);
    auto* controller = run.f.rt->FindObjectOfType<Vrex_GameManager>()->GetComponent<InputController>();
    ASSERT_NE(controller, nullptr);
    const KeyCode inventoryKey = controller->GetInput("Inventory");
    auto pressInventory = [&] {
        InputSystem::Current()->PressKey(inventoryKey);
        run.PlayUntil(static_cast<float>(run.f.rt->unscaledTime) + 0.05f);
        InputSystem::Current()->ReleaseKey(inventoryKey);
    };
    auto* help = run.f.rt->FindObjectOfType<HelpButtonManager>();
    ASSERT_NE(help, nullptr);
    auto* inventory = run.f.rt->FindObjectOfType<Inventory>();
    ASSERT_NE(inventory, nullptr);
    GameObject* door = run.f.rt->Find("HouseWorld/StudyDoor", true);
    ASSERT_NE(door, nullptr);
    struct Case {
        int step;
        std::function<void()> ask;
        float wait;
    };
    const std::vector<Case> cases = {
        {11, pressInventory, 0.2f},
        {13, [&] { help->HelpOnReward(); }, 0.2f},
        {14, pressInventory, 0.2f},
        {16, [&] { help->GiveTutorialHint(); }, 3.3f},
        {17,
         [&] {
             Stand(run, {-6, 1, 7}, 0);
         },
         0.3f},
        {18, pressInventory, 0.2f},
        {19, pressInventory, 0.2f},
        {20,
         [&] {
             inventory->AddItem(30, 1);
             run.f.rt->FindObjectOfType<InteractManager>()->Interact(door);
         },
         0.3f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        tm->currentIndex = c.step - 1;
        c.ask();
        run.PlayUntil(static_cast<float>(run.f.rt->unscaledTime) + c.wait);
        EXPECT_EQ(tm->currentIndex, c.step);
        // The change is over: the next requester is heard.
        EXPECT_FALSE(tm->tutorialchanging);
    }
}

// The chest by the south-east wall: opened, it counts down its thirty hours (days counted in
// the hours); a moment passed unlocks it and Collect starts the next wait; a stored moment that
// is no moment gives a fresh wait.
TEST(Chest, TheTimedChestCountsDownUnlocksAndSurvivesADamagedMoment) {
    struct Case {
        const char* what;
        std::optional<std::string> stored;
        bool unlocked;
        const char* logged;
    };
    const Case cases[] = {
        {"a first look", std::nullopt, false, nullptr},
        {"the moment passed while the game was closed", Moment(-10), true, nullptr},
        {"a damaged moment", std::string("soon"), false, "is not a moment; the chest starts a new wait"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Playthrough run;
        if (c.stored) StoredSettings::SetString("UnlockChestTime", *c.stored);
        run.Play("GAMEPLAY", "", 0.5f);
        Stand(run, {5, 1, -5.6f}, 180);
        Use(run, "HouseEnding/Chest");
        run.PlayUntil(static_cast<float>(run.f.rt->unscaledTime) + 1.2f);
        if (c.logged) {
            EXPECT_TRUE(run.f.log.Contains(LogLevel::Error, c.logged));
        }
        const float now = static_cast<float>(run.f.rt->unscaledTime);
        EXPECT_TRUE(run.ShownAt(now, "The old chest"));
        if (!c.unlocked) {
            const bool whole = run.ShownAt(now, "Get 100 cash in 29 : 59 :") ||
                               run.ShownAt(now, "Get 100 cash in 30 : 0 : 0 .");
            EXPECT_TRUE(whole) << "thirty hours read as 29 or 30, never 5 or 6";
            EXPECT_FALSE(run.ShownAt(now, "Collect"));
            continue;
        }
        EXPECT_TRUE(run.ShownAt(now, "Get 100 cash Now."));
        EXPECT_TRUE(run.ShownAt(now, "Recieve 100 cash"));
        EXPECT_TRUE(run.ShownAt(now, "100 $"));
        // Collect: nothing to credit, logged; the next wait starts.
        Click(run, 960, 540 - 130);
        EXPECT_TRUE(run.f.log.Contains(LogLevel::Error, "Add Cash Here. Cash To Add is = 100"));
        run.PlayUntil(static_cast<float>(run.f.rt->unscaledTime) + 1.2f);
        const float later = static_cast<float>(run.f.rt->unscaledTime);
        EXPECT_FALSE(run.ShownAt(later, "Collect"));
        EXPECT_TRUE(run.ShownAt(later, "Get 100 cash in 29 : 59 :") ||
                    run.ShownAt(later, "Get 100 cash in 30 : 0 : 0 ."));
        const std::string stored = StoredSettings::GetString("UnlockChestTime", "");
        EXPECT_NE(stored, *c.stored);
    }
}

// The front door at the end of the south-east room starts the ending: its opening scene, the
// choice after thirty seconds, the run out with its typed story, the last two scenes and the
// game manager's complete panel.
TEST(Ending, TheFrontDoorRunsTheEndingToTheCompletePanel) {
    Playthrough run;
    run.Play("GAMEPLAY", "", 0.5f);
    Stand(run, {8, 1, -8.1f}, 180);
    Use(run, "HouseEnding/FrontDoor");
    const float start = static_cast<float>(run.f.rt->unscaledTime);
    EXPECT_TRUE(run.ShownAt(start, "The front door stands open."));
    GameObject* player = run.f.rt->Find("Player", true);
    ASSERT_NE(player, nullptr);
    EXPECT_FALSE(player->ActiveSelf()) << "the player leaves the scene to the ending";
    run.PlayUntil(start + 29.5f);
    EXPECT_FALSE(run.ShownAt(start + 29.5f, "Run out"));
    run.PlayUntil(start + 30.5f);
    EXPECT_TRUE(run.ShownAt(start + 30.5f, "Run out"));
    EXPECT_TRUE(run.ShownAt(start + 30.5f, "Behind you, the stairs creak."));
    Click(run, 960 - 250, 540 - 250);
    const float chose = static_cast<float>(run.f.rt->unscaledTime);
    run.PlayUntil(chose + 5.0f);
    EXPECT_TRUE(run.ShownAt(chose + 5.0f, "You run down the steps into the morning."));
    // Typed after the line's leading space.
    EXPECT_TRUE(run.FirstShown("You run.\"") > 0) << "the branch's first line typed out";
    EXPECT_TRUE(run.FirstShown("The door slams behind you.\"") > 0);
    run.PlayUntil(chose + 30.0f);
    EXPECT_TRUE(run.ShownAt(chose + 30.0f, "The house grows small behind you."));
    run.PlayUntil(chose + 60.0f);
    EXPECT_TRUE(run.ShownAt(chose + 60.0f, "THE END"));
    EXPECT_FALSE(run.ShownAt(chose + 60.0f, "complete"));
    run.PlayUntil(chose + 80.0f);
    EXPECT_TRUE(run.ShownAt(chose + 80.0f, "complete")) << "the game manager's complete panel";
    EXPECT_TRUE(player->ActiveSelf());
}

namespace {
// A copy of the sample's data in the test's own folder, to be damaged.
std::string CopyOfTheSample(const std::filesystem::path& into) {
    const std::filesystem::path copy = into / "data";
    std::filesystem::copy(SourcePath("data/demo"), copy, std::filesystem::copy_options::recursive);
    return copy.string();
}
void Replace(const std::string& path, const std::string& from, const std::string& to) {
    std::string text = Files::ReadAllText(path).Value();
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    text.replace(at, from.size(), to);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}
int Lanterns() {
    int n = 0;
    for (Light* light : Runtime::Current().FindObjectsOfType<Light>())
        if (light->gameObject().Name() == "Lantern(Clone)" && light->gameObject().ActiveInHierarchy()) ++n;
    return n;
}
} // namespace

// data/demo/input/bundles.txt: the download screen counts and fills its bar, places the
// bundle's lantern, keeps the checked bundle in the cache under its version, and Continue leads
// to the menu.
TEST(Bundles, TheDownloadScreenFetchesThroughTheCacheAndPlacesTheBundle) {
    Playthrough run;
    run.Play("Bundles", Script("bundles.txt"), 0.1f);
    // The fetch runs on its own thread; on a busy machine it may take a while.
    const float done = run.PlayUntilShown("Continue", 4.9f);
    EXPECT_TRUE(run.ShownAt(done, "Text \"1/1\""));
    EXPECT_TRUE(run.ShownAt(done, "Text \"100%\""));
    EXPECT_TRUE(run.ShownAt(done, "Continue"));
    EXPECT_FALSE(run.ShownAt(done, "The download failed."));
    EXPECT_EQ(Lanterns(), 1);
    auto* screen = run.f.rt->FindObjectOfType<LoadAssetBundles>();
    ASSERT_NE(screen, nullptr);
    EXPECT_FLOAT_EQ(screen->downloadProgress->fillAmount, 1.0f);
    // The first bundle's cache version takes `version` into account too.
    const std::string cached =
        AssetBundleCache::Folder() + "/" + AssetBundleCache::CacheName("file:bundles/lantern.bundle", 5);
    EXPECT_TRUE(Files::Exists(cached));
    run.PlayUntil(6.0f);
    EXPECT_EQ(SceneManager::GetActiveScene().Name(), "Menu");

    // The next start takes the bundle from the cache and places it again.
    run.f.Restart();
    run.views.clear();
    run.Play("Bundles", "", 0.1f);
    EXPECT_TRUE(run.ShownAt(run.PlayUntilShown("Continue", 10.0f), "Continue"));
    EXPECT_EQ(Lanterns(), 1);
}

// A bundle that does not match its manifest, or an address that is neither file nor https, is
// refused with the error panel, and nothing is placed; once the source is right, Retry fetches
// it.
TEST(Bundles, ARefusedBundleShowsTheErrorPanelAndRetryStartsAgain) {
    struct Case {
        const char* what;
        const char* file;
        const char* from;
        const char* to;
        const char* logged;
    };
    const Case cases[] = {
        {"a changed bundle", "bundles/lantern.bundle", "\"range\": 6", "\"range\": 60",
         "does not match the SHA-256"},
        {"a plain http address", "scenes/Bundles.json", "file:bundles/lantern.bundle",
         "http://example.invalid/lantern.bundle", "only from file and https"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::path tmp =
            std::filesystem::temp_directory_path() /
            ("vrex-bundles-" + std::to_string(::getpid()) + "-" + std::to_string(&c - cases));
        std::filesystem::remove_all(tmp);
        std::filesystem::create_directories(tmp);
        const std::string data = CopyOfTheSample(tmp);
        const std::string path = data + "/" + c.file;
        const std::string original = Files::ReadAllText(path).Value();
        Replace(path, c.from, c.to);
        {
            Playthrough run(data);
            run.Play("Bundles", "", 0.1f);
            const float failed = run.PlayUntilShown("The download failed.", 10.0f);
            EXPECT_TRUE(run.ShownAt(failed, "The download failed."));
            EXPECT_TRUE(run.ShownAt(failed, "Text \"1/1\""));
            EXPECT_FALSE(run.ShownAt(failed, "Continue"));
            EXPECT_TRUE(run.f.log.Contains(LogLevel::Error, c.logged));
            EXPECT_EQ(Lanterns(), 0);
            EXPECT_FALSE(std::filesystem::exists(AssetBundleCache::Folder()) &&
                         !std::filesystem::is_empty(AssetBundleCache::Folder()))
                << "a refused bundle is never cached";

            // Put right, then Retry (tapped: an earlier scene may have left the mouse pointer locked).
            std::ofstream(path, std::ios::binary | std::ios::trunc) << original;
            auto* input = run.f.rt->GetSystem<InputSystem>();
            input->AddSource(std::make_unique<InputTimelineSource>(
                InputTimeline::Parse(fmt::format("at {} touch begin 0 960 440\nat {} touch end 0 960 440\n",
                                                 failed + 0.2f, failed + 0.25f),
                                     "retry")));
            const float again = run.PlayUntilShown("Continue", failed + 10.0f);
            EXPECT_FALSE(run.ShownAt(again, "The download failed."));
            EXPECT_TRUE(run.ShownAt(again, "Continue"));
            EXPECT_EQ(Lanterns(), 1);
        }
        std::filesystem::remove_all(tmp);
    }
}

// data/demo/input/graphics.txt: a preset fills the levels it names, a level changed by hand
// makes it Custom, and Apply hands every level to the live settings and keeps them for the next
// start, in the menu and in the house alike.
TEST(Options, TheGraphicsPresetAppliesItsLevelsAndComesBack) {
    Playthrough run;
    run.Play("Acts", Script("graphics.txt"), 1.9f);
    GameObject* preset = run.f.rt->Find("OptionsMenu/OptionsCanvas/OptionsPanel/GraphicsPage/Quality", true);
    ASSERT_NE(preset, nullptr);
    EXPECT_EQ(preset->GetComponent<Dropdown>()->value, 1) << "the live settings are the Medium preset's";
    EXPECT_TRUE(run.ShownAt(1.9f, "Dropdown 1 \"Medium\""));
    EXPECT_TRUE(run.ShownAt(1.9f, "Dropdown 0 \"Off\""));
    run.PlayUntil(2.4f);
    EXPECT_TRUE(run.ShownAt(2.4f, "Dropdown 2 \"High\""));
    EXPECT_TRUE(run.ShownAt(2.4f, "Dropdown 2 \"4x\"")) << "the preset filled the antialiasing";
    EXPECT_TRUE(run.ShownAt(2.4f, "Dropdown 3 \"Unlimited\""));
    EXPECT_TRUE(run.ShownAt(2.4f, "Text \"80\"")) << "and the shadow distance";
    EXPECT_EQ(QualitySettings::Active().antiAliasing, 0) << "nothing applies before Apply";
    run.PlayUntil(3.5f);
    EXPECT_TRUE(run.ShownAt(3.5f, "Dropdown 3 \"8x\""));
    EXPECT_TRUE(run.ShownAt(3.5f, "Dropdown 3 \"Custom\""));

    // Each drop-down's index as the level it stands for.
    auto expectHighWith8x = [] {
        const QualityLevel& live = QualitySettings::Active();
        EXPECT_EQ(live.antiAliasing, 8);
        EXPECT_EQ(live.anisotropicFiltering, AnisotropicFiltering::ForceEnable);
        EXPECT_EQ(live.masterTextureLimit, 0);
        EXPECT_EQ(live.skinWeights, SkinWeights::Unlimited);
        EXPECT_EQ(live.vSyncCount, 1);
        EXPECT_EQ(live.shadowResolution, ShadowResolution::VeryHigh);
        EXPECT_EQ(live.shadows, ShadowQuality::All);
        EXPECT_EQ(live.shadowCascades, 4);
        EXPECT_EQ(live.shadowProjection, ShadowProjection::StableFit);
        EXPECT_FLOAT_EQ(live.shadowDistance, 80);
    };
    {
        SCOPED_TRACE("applied");
        expectHighWith8x();
    }
    const std::string config = run.ConfigText();
    for (const char* line : {"Quality \"Custom\"", "Antialiasing \"8\"", "SkinWeights \"255\"",
                             "TextureMipmapLimit \"0\"", "ShadowCascades \"4\"", "ShadowDistance \"80\""})
        EXPECT_NE(config.find(line), std::string::npos) << line << "\n" << config;

    // The next start: the menu's quality panel puts its stored level in place first; the
    // player's levels still stand, and the drop-downs show them.
    run.f.Restart();
    run.views.clear();
    run.Play("Acts", "at 0.5 pointer click 140 1020\nat 0.8 pointer click 1410 895\n", 1.2f);
    {
        SCOPED_TRACE("menu after a restart");
        expectHighWith8x();
    }
    EXPECT_TRUE(run.ShownAt(1.2f, "Dropdown 3 \"8x\""));
    EXPECT_TRUE(run.ShownAt(1.2f, "Dropdown 3 \"Custom\""));
    EXPECT_TRUE(run.ShownAt(1.2f, "Dropdown 3 \"Unlimited\""));

    run.f.Restart();
    run.views.clear();
    run.Play("GAMEPLAY", "", 0.5f);
    {
        SCOPED_TRACE("the house");
        expectHighWith8x();
    }

    // A level the menu never offers (3 samples) is left out with a logged error; the rest stands.
    std::string damaged = run.ConfigText();
    damaged.replace(damaged.find("Antialiasing \"8\""), 16, "Antialiasing \"3\"");
    std::ofstream(Brackwell::Configuration::ConfigManager::fullPath, std::ios::binary | std::ios::trunc)
        << damaged;
    run.f.Restart();
    run.views.clear();
    run.Play("GAMEPLAY", "", 0.5f);
    EXPECT_TRUE(run.f.log.Contains(LogLevel::Error, "key Antialiasing holds \"3\""));
    EXPECT_EQ(QualitySettings::Active().antiAliasing, 0);
    EXPECT_EQ(QualitySettings::Active().skinWeights, SkinWeights::Unlimited);
}

// The chest panel opens during play with the pointer locked at the centre: it frees the
// pointer, so Collect is clicked with it, and Close locks it again for play.
TEST(Chest, ThePanelFreesTheLockedPointerUntilItCloses) {
    Playthrough run;
    StoredSettings::SetString("UnlockChestTime", Moment(-10));
    run.Play("GAMEPLAY", "", 0.5f);
    ASSERT_EQ(Cursor::LockState(), CursorLockMode::Locked) << "play locks the pointer";
    Stand(run, {5, 1, -5.6f}, 180);
    Use(run, "HouseEnding/Chest");
    run.PlayUntil(static_cast<float>(run.f.rt->unscaledTime) + 1.2f);
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::None);
    EXPECT_TRUE(Cursor::Visible());
    PointerClick(run, 960, 540 - 130);
    EXPECT_TRUE(run.f.log.Contains(LogLevel::Error, "Add Cash Here. Cash To Add is = 100"));
    PointerClick(run, 960, 540 - 240);
    EXPECT_FALSE(run.f.rt->Find("HouseEnding/ChestCanvas", true)->ActiveSelf()) << "Close answered";
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::Locked);
    EXPECT_FALSE(Cursor::Visible());
}

// The ending's other branches, chosen with the pointer the ending frees: "Look back" types its
// story and offers the second choice, "Listen" the third, and "Run out" there ends the game.
TEST(Ending, LookingBackAndListeningLeadToTheLastChoiceAndTheEnd) {
    Playthrough run;
    run.Play("GAMEPLAY", "", 0.5f);
    Stand(run, {8, 1, -8.1f}, 180);
    Use(run, "HouseEnding/FrontDoor");
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::None) << "the ending frees the pointer";
    const float start = static_cast<float>(run.f.rt->unscaledTime);
    run.PlayUntil(start + 30.5f);
    ASSERT_TRUE(run.ShownAt(start + 30.5f, "Look back"));

    PointerClick(run, 960 + 250, 540 - 250);
    float chose = static_cast<float>(run.f.rt->unscaledTime);
    run.PlayUntil(chose + 3.5f);
    EXPECT_TRUE(run.ShownAt(chose + 3.5f, "You turn round and face the hall."));
    EXPECT_FALSE(run.ShownAt(chose + 3.5f, "Look back")) << "the choice is hidden";
    run.PlayUntil(chose + 9.5f);
    EXPECT_TRUE(run.FirstShown("Nothing there.\"") > 0) << "branch B typed";
    EXPECT_TRUE(run.FirstShown("Only the wind.\"") > 0);
    EXPECT_TRUE(run.ShownAt(chose + 9.5f, "The hall is empty."));
    EXPECT_TRUE(run.ShownAt(chose + 9.5f, "Listen"));

    PointerClick(run, 960 + 250, 540 - 250);
    chose = static_cast<float>(run.f.rt->unscaledTime);
    run.PlayUntil(chose + 3.5f);
    EXPECT_TRUE(run.ShownAt(chose + 3.5f, "You hold your breath and listen."));
    run.PlayUntil(chose + 10.0f);
    EXPECT_TRUE(run.FirstShown("A breath, close by.\"") > 0) << "branch BA typed";
    EXPECT_TRUE(run.FirstShown("Then nothing.\"") > 0);
    EXPECT_TRUE(run.ShownAt(chose + 10.0f, "Something climbs the cellar steps."));
    EXPECT_FALSE(run.ShownAt(chose + 10.0f, "Listen")) << "the last choice has only the way out";
    EXPECT_FALSE(run.ShownAt(chose + 10.0f, "complete"));

    PointerClick(run, 960, 540 - 250);
    chose = static_cast<float>(run.f.rt->unscaledTime);
    run.PlayUntil(chose + 80.0f);
    EXPECT_TRUE(run.FirstShown("The door slams behind you.\"") > 0);
    EXPECT_TRUE(run.ShownAt(chose + 80.0f, "complete")) << "the game manager's complete panel";
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::None) << "the complete panel keeps the pointer";
}
