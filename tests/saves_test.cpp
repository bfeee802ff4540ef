// Saves and loading played from the sample's data: the menu, the loader scene, the save point
// in the house, and a full save restored in a fresh runtime.
#include "engine/animation/animation.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/scene_loader.h"
#include "engine/input/input_system.h"
#include "engine/input/timeline.h"
#include "engine/render/light.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_text_view.h"
#include "framework/fade_panel_control.h"
#include "framework/json_manager.h"
#include "framework/prefs.h"
#include "framework/save_game_handler.h"
#include "framework/scene_tool.h"
#include "framework/vrex_game_manager.h"
#include "player/interact_manager.h"
#include "player/mouse_look.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <regex>
#include <thread>
#include <unistd.h>

using namespace engine;
using namespace engine::testing;
using Brackwell::JsonManager::FilePath;
using Brackwell::JsonManager::JsonManager;
using Vrex::Prefs::Prefs;

namespace {

std::string Script(const std::string& name) {
    auto text = Files::ReadAllText(SourcePath("data/demo/input/" + name));
    return text ? text.Value() : std::string();
}

std::string SavesFolder() {
    return JsonManager::GetFilePath(FilePath::GameSavesPath);
}

GameObject* Find(const std::string& name) {
    for (auto& scene : Runtime::Current().LoadedScenes())
        for (GameObject* root : scene->RootObjects())
            if (root->Name() == name) return root;
    return nullptr;
}

// One run of the sample with a script, frame by frame, keeping what the screen showed and
// what the player stood on.
struct SavesRun {
    SceneFixture f{"data/demo"};
    struct Moment {
        float time;
        std::string scene;
        std::string view;
    };
    std::vector<Moment> views;

    SavesRun() { Log::SetConsoleEnabled(false); }
    ~SavesRun() { Log::SetConsoleEnabled(true); }
    void Start(const std::string& script, const std::string& scene) {
        auto* input = f.rt->GetSystem<InputSystem>();
        input->AddSource(std::make_unique<InputTimelineSource>(InputTimeline::Parse(script, "script")));
        ASSERT_NE(f.rt->LoadSceneNow(scene), nullptr);
    }
    // The loader scene reads the house on another thread, in wall-clock time: each of its frames
    // is given a moment, so that the load is done in the game time a player would wait for it.
    // A save's file is written on another thread too, and on a busy machine its flushes outlast
    // many quick frames: those frames are given the same moment.
    void Until(float seconds) {
        while (f.rt->unscaledTime < seconds) {
            f.Frames(1);
            SaveGameHandler* saving = SaveGameHandler::Instance();
            if (Scene() == "Loading" || (saving && saving->IsSaving()))
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            std::string view = UiTextView::Render();
            std::string scene = SceneManager::GetActiveScene().Name();
            if (views.empty() || views.back().view != view || views.back().scene != scene)
                views.push_back({static_cast<float>(f.rt->unscaledTime), scene, std::move(view)});
        }
    }
    std::string Scene() const { return SceneManager::GetActiveScene().Name(); }
    // Whether `text` was on the screen at some moment from `from` to `to` in `scene`.
    bool Shown(const std::string& text, float from, float to, const std::string& scene = {}) const {
        for (std::size_t i = 0; i < views.size(); ++i) {
            float end = i + 1 < views.size() ? views[i + 1].time : 1e9f;
            if (end < from || views[i].time > to) continue;
            if (!scene.empty() && views[i].scene != scene) continue;
            if (views[i].view.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::string View() const { return views.empty() ? std::string() : views.back().view; }
    Vector3 PlayerPosition() const {
        GameObject* player = Find("Player");
        return player ? player->transform().Position() : Vector3{NAN, NAN, NAN};
    }
};

std::string LogText(const LogCapture& log) {
    std::string out;
    for (auto& e : log.Entries())
        out += e.text + "\n";
    return out;
}

int Count(const std::string& text, const std::string& what) {
    int n = 0;
    for (auto at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

// A new game, a save, the menu, Continue, a second save, Load of the first, Delete of the
// second: each step as the player sees it, and the files it leaves.
TEST(Saves, TheScriptedRunSavesContinuesLoadsAndDeletes) {
    SavesRun run;
    run.Start(Script("saves.txt"), "Menu");
    run.Until(0.5f);
    EXPECT_NE(run.View().find("No saved games yet"), std::string::npos) << run.View();

    // New Game: "GAMEPLAY" is stored and the loader scene shows it with the act's description
    // and a tip, loads in the background and waits for a key.
    run.Until(3.4f);
    EXPECT_EQ(Prefs::Game_LevelName(), "GAMEPLAY");
    EXPECT_EQ(Prefs::Game_LoadState(), 0);
    EXPECT_EQ(run.Scene(), "Loading");
    EXPECT_TRUE(run.Shown("SceneName: Text \"GAMEPLAY\"", 1, 3.4f, "Loading"));
    EXPECT_TRUE(run.Shown("Act 1: The house.", 1, 3.4f, "Loading"));
    EXPECT_TRUE(run.Shown("Tip: ", 1, 3.4f, "Loading"));
    EXPECT_TRUE(run.Shown("Spinner", 1, 3.4f, "Loading"));
    run.Until(8.9f);
    EXPECT_EQ(run.Scene(), "GAMEPLAY") << "the key and the fade hand over";
    EXPECT_TRUE(run.Shown("Press any key or tap the screen to continue", 1, 8.9f, "Loading"));
    // The typewriter, under three units from where the player starts and in view, is marked.
    EXPECT_NE(run.View().find("FloatingIcon(Clone): Image UseMarker"), std::string::npos) << run.View();

    // The save point: a slot file in the save layout, and the notice once it is written.
    run.Until(12.0f);
    Vector3 saved0 = run.PlayerPosition();
    EXPECT_GT(saved0.z, 0.3f) << "the player walked before saving";
    auto slot0 = Files::ReadAllText(SavesFolder() + "Save0.sav");
    ASSERT_TRUE(slot0) << LogText(run.f.log);
    auto tree = JsonManager::Json(slot0.Value());
    ASSERT_TRUE(tree);
    std::vector<std::string> members;
    for (auto& [key, value] : tree.Value().items())
        members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"scene",
                                                 "dateTime",
                                                 "playerData",
                                                 "itemSwitcherData",
                                                 "inventoryData",
                                                 "objectivesData",
                                                 "save_desk",
                                                 "brumlok",
                                                 "hagwen",
                                                 "dog",
                                                 "level_hall_zone",
                                                 "level_cellar_zone",
                                                 "level_take_hint",
                                                 "glutton",
                                                 "desk_lamp",
                                                 "card_reader",
                                                 "keypad",
                                                 "padlock",
                                                 "tape_player",
                                                 "monitor",
                                                 "radio",
                                                 "devices_lamp",
                                                 "devices_switch",
                                                 "devices_card_door",
                                                 "devices_keypad_door",
                                                 "world_hinged_door",
                                                 "world_study_door",
                                                 "world_study_key",
                                                 "world_pantry_door",
                                                 "world_drawer",
                                                 "world_breaker",
                                                 "world_lever",
                                                 "world_valve"}));
    EXPECT_EQ(tree.Value()["scene"], "GAMEPLAY");
    EXPECT_TRUE(std::regex_match(tree.Value()["dateTime"].get<std::string>(),
                                 std::regex(R"(\d{4}-\d\d-\d\d \d\d:\d\d:\d\d)")));
    EXPECT_NEAR(tree.Value()["playerData"]["playerPosition"]["z"].get<float>(), saved0.z, 0.05f);
    EXPECT_NE(slot0.Value().find("\n  \"playerData\""), std::string::npos) << "indented JSON";
    EXPECT_TRUE(run.Shown("Saving...", 10.5f, 12.0f, "GAMEPLAY"));
    EXPECT_EQ(Prefs::Game_SaveName(), "Save0.sav");

    // Back to the menu: the list shows the save with its scene and date.
    run.Until(14.9f);
    EXPECT_EQ(run.Scene(), "Menu");
    std::string date0 = tree.Value()["dateTime"].get<std::string>();
    EXPECT_NE(run.View().find(date0), std::string::npos) << run.View();
    EXPECT_EQ(run.View().find("No saved games yet"), std::string::npos);

    // Continue: the last slot, through the loader, and the house as it was saved.
    run.Until(22.9f);
    EXPECT_EQ(Prefs::Game_LoadState(), 1);
    EXPECT_EQ(run.Scene(), "GAMEPLAY");
    EXPECT_NEAR(run.PlayerPosition().z, saved0.z, 0.05f);
    EXPECT_NEAR(run.PlayerPosition().x, saved0.x, 0.05f);

    // A second save further on, and the menu lists both, the newer on top.
    run.Until(26.0f);
    Vector3 saved1 = run.PlayerPosition();
    EXPECT_GT(saved1.z, saved0.z + 0.3f);
    EXPECT_TRUE(Files::Exists(SavesFolder() + "Save1.sav"));
    run.Until(28.9f);
    EXPECT_EQ(run.Scene(), "Menu");
    std::string list = run.View();
    EXPECT_EQ(Count(list, "SceneName: Text \"GAMEPLAY\""), 2) << list;

    // Load of the older (second) row: its own state, not the newer one's.
    run.Until(37.0f);
    EXPECT_EQ(Prefs::Game_SaveName(), "Save0.sav");
    EXPECT_EQ(run.Scene(), "GAMEPLAY");
    EXPECT_NEAR(run.PlayerPosition().z, saved0.z, 0.05f);

    // Delete of the newer (top) row: its file goes and the list shows the other alone.
    run.Until(42.0f);
    EXPECT_EQ(run.Scene(), "Menu");
    EXPECT_FALSE(Files::Exists(SavesFolder() + "Save1.sav"));
    EXPECT_TRUE(Files::Exists(SavesFolder() + "Save0.sav"));
    EXPECT_EQ(Count(run.View(), "SceneName: Text \"GAMEPLAY\""), 1) << run.View();
    EXPECT_NE(run.View().find(date0), std::string::npos);
    EXPECT_FALSE(run.f.log.Contains("Exception"));
}

namespace {
// Every field of the dump under a flat key: "Root/Child:Type.field" (the transform's values as
// "Root/Child:position" and so on); a repeated name takes its index.
void Flatten(const Json& entry, const std::string& parent, std::map<std::string, Json>& out) {
    std::string path =
        parent.empty() ? entry["name"].get<std::string>() : parent + "/" + entry["name"].get<std::string>();
    while (out.contains(path + ":active"))
        path += "'";
    for (const char* key : {"active", "position", "rotation", "scale", "layer", "tag"})
        out[path + ":" + key] = entry[key];
    std::map<std::string, int> seen;
    for (const Json& c : entry["components"]) {
        std::string type = c["type"].get<std::string>();
        std::string name = type + (seen[type]++ ? "#" + std::to_string(seen[type]) : "");
        if (c.contains("enabled")) out[path + ":" + name + ".enabled"] = c["enabled"];
        for (auto& [field, value] : c["fields"].items())
            out[path + ":" + name + "." + field] = value;
    }
    if (entry.contains("children"))
        for (const Json& child : entry["children"])
            Flatten(child, path, out);
}

std::map<std::string, Json> PlayScene(Runtime& rt) {
    std::map<std::string, Json> out;
    Json dump = SceneLoader::DumpScenes(rt);
    for (const Json& scene : dump["scenes"])
        if (scene["name"] == "GAMEPLAY")
            for (const Json& root : scene["objects"])
                Flatten(root, "", out);
    return out;
}

bool Near(const Json& a, const Json& b, double within = 1e-3) {
    if (a.is_number() && b.is_number()) return std::abs(a.get<double>() - b.get<double>()) < within;
    if (a.is_array() && b.is_array() && a.size() == b.size()) {
        for (std::size_t i = 0; i < a.size(); ++i)
            if (!Near(a[i], b[i], within)) return false;
        return true;
    }
    return a == b;
}

// A rotation is a unit quaternion, and q and -q turn a body the same way.
bool SameValue(const std::string& key, const Json& a, const Json& b, double within) {
    if (Near(a, b, within)) return true;
    if (!key.ends_with(":rotation") || !b.is_array()) return false;
    Json negated = Json::array();
    for (const Json& c : b)
        negated.push_back(c.is_number() ? Json(-c.get<double>()) : c);
    return Near(a, negated, within);
}

void WaitForSave(SceneFixture& f, SaveGameHandler& handler) {
    for (int i = 0; i < 2000 && handler.IsSaving(); ++i) {
        usleep(1000);
        f.Frames(1);
    }
}
} // namespace

// A full save of a played house, restored in a fresh runtime: every field that the play changed
// and the save carries comes back as it was.
TEST(Saves, AFullSaveOfThePlayedHouseComesBackFieldByFieldInAFreshRuntime) {
    std::map<std::string, Json> played, playedOn, fresh, restored;
    {
        SavesRun run;
        Prefs::Game_LoadState(0);
        // A few steps forward and to the side, then standing still.
        run.Start("at 0.5 key down W\nat 1.3 key up W\nat 1.4 key down D\nat 1.8 key up D\n", "GAMEPLAY");
        run.Until(3.0f);
        GameObject* desk = Find("SaveDesk");
        ASSERT_NE(desk, nullptr);
        desk->transform().SetPosition({2.5f, 0.4f, 1.5f});
        desk->transform().SetEulerAngles({0, 35, 0});
        auto* lamp = desk->GetComponent<Light>();
        lamp->intensity = 0.25f;
        lamp->color = Color{0.2f, 0.4f, 1, 1};
        auto* look = run.f.rt->FindObjectOfType<MouseLook>();
        look->SetRotation({40, -12});
        auto* handler = SaveGameHandler::Instance();
        ASSERT_NE(handler, nullptr);
        run.f.Frames(1);
        handler->SaveGame(true);
        // The save holds the house as it was at the call; the frames its write takes on a busy
        // machine would let the antagonists walk on.
        played = PlayScene(*run.f.rt);
        // A restored house is read two frames after its load, by when its antagonists have walked
        // and turned on; the played house two frames on is what they must match.
        run.f.Frames(2);
        playedOn = PlayScene(*run.f.rt);
        WaitForSave(run.f, *handler);
        ASSERT_TRUE(Files::Exists(SavesFolder() + "Save0.sav")) << LogText(run.f.log);

        // The same house just started, to tell what the play changed.
        run.f.Restart();
        Prefs::Game_LoadState(0);
        ASSERT_NE(run.f.rt->LoadSceneNow("GAMEPLAY"), nullptr);
        run.f.Frames(2);
        fresh = PlayScene(*run.f.rt);

        // And restored from the slot, as Continue does.
        run.f.Restart();
        Prefs::Game_LoadState(1);
        Prefs::Game_SaveName("Save0.sav");
        ASSERT_NE(run.f.rt->LoadSceneNow("GAMEPLAY"), nullptr);
        run.f.Frames(2);
        restored = PlayScene(*run.f.rt);
    }
    // What a save does not carry: the player's motion state, the camera's sway and bob, the
    // body's animation, footsteps, the time-driven HUD and input state, and the scripted walk
    // being played.
    const std::vector<std::regex> unsaved = {
        std::regex(
            R"(^Player(/.*)?:(PlayerController|Footsteps|CharacterController|HealthManager|StabilizeKickback|DelayEffect|Animator|Animation|BodyAnimator|CameraShaker|AudioSource|PlayerFunctions|DragRigidbody|ExamineManager|InteractManager)\b.*)"),
        std::regex(R"(^Player/Body.*)"),
        std::regex(R"(^Player/Registry/FallEffect.*)"),
        std::regex(R"(^Player/Registry/MainCamera/.*)"),
        std::regex(R"(^Player/Registry/MainCamera:(position|rotation))"),
        std::regex(R"(^HUD.*)"),
        std::regex(R"(^GameManager:.*)"),
        std::regex(R"(^House/Pool:WaterTrigger.*)"),
        std::regex(R"(^PuzzleKit.*)"),
        std::regex(R"(^SaveDesk/SavesHud:.*)"),
        // The story's notices come and fade with time, like the HUD's.
        std::regex(R"(^HouseStory/StoryHUD.*)"),
        // A hit cooldown of impact noise is not saved, nor are loose bodies no save pair names,
        // which settle again in the first frames.
        std::regex(R"(^.*:ImpactEffect\.canHit$)"),
        std::regex(R"(^HouseWorld/(Crate|TinBox|Vase):position)"),
        // A breakable prop draws the pitch of its breaking sound anew at every start.
        std::regex(R"(^HouseWorld/Vase:AudioSource\.pitch$)"),
        // The opening cut-scene plays once per game, so a restored game never shows it again.
        std::regex(R"(^HouseTutorial/.*)"),
        std::regex(R"(^\[UIFader\].*)"),
        // A loose fuse that no save pair names, still settling onto the floor two frames in.
        std::regex(R"(^HouseStory/Fuse:position)"),
        // The devices' render targets are made anew at every start, under names in the order
        // they were made, and the ceiling fan turns by real time.
        std::regex(R"(^.*:(Camera\.targetTexture|CCTV\.currentRender|VCRTV\.renderTexture)$)"),
        std::regex(R"(^HouseDevices/CeilingFan:rotation$)"),
        // The footprint trail runs on a timer from every scene start; nothing of it is saved.
        std::regex(R"(^HouseLevel/Footprints.*)"),
        // What the side room's items did to its antagonist passes with time: their rests, the
        // used bottle and the eaten food come back with the scene.
        std::regex(R"(^AntagonistWing/(Chair|Bed|Food|StunBottle|ItemsDoor)(/.*)?:.*)"),
    };
    auto isUnsaved = [&](const std::string& key) {
        for (auto& r : unsaved)
            if (std::regex_match(key, r)) return true;
        return false;
    };
    int compared = 0;
    std::vector<std::string> missed;
    for (auto& [key, value] : played) {
        if (!fresh.contains(key) || Near(fresh[key], value) || isUnsaved(key)) continue;
        ++compared;
        // The antagonists walk and turn on in the two frames before the dump; their walk starts
        // again from its first frame after a load, so they have come a little less far.
        const bool walking = key.starts_with("AntagonistWing/");
        const Json& expected = walking ? playedOn[key] : value;
        if (!restored.contains(key) || !SameValue(key, restored[key], expected, walking ? 0.1 : 1e-3))
            missed.push_back(key);
    }
    EXPECT_TRUE(missed.empty()) << [&] {
        std::string list;
        for (auto& key : missed)
            list += key + ": played " + played[key].dump() + " (two frames on " + playedOn[key].dump() +
                    "), restored " + restored[key].dump() + "\n";
        return list;
    }();
    // The walk, the look and the desk all changed, so each of these was compared.
    for (const char* key :
         {"Player:position", "Player:rotation", "Player/Registry:MouseLook.rotationY", "SaveDesk:position",
          "SaveDesk:rotation", "SaveDesk:Light.intensity", "SaveDesk:Light.color"})
        EXPECT_TRUE(played.contains(key) && !Near(played[key], fresh[key]))
            << key << " did not change in play";
    EXPECT_GE(compared, 7);
}

// The loader scene on its own: the prompt only once the load is ready, on every pass; a key
// still held when the prompt shows hands over at once; and nothing to load keeps it on screen.
TEST(Saves, TheLoaderPromptsOnlyWhenReadyAndAHeldKeyHandsOverAtOnce) {
    SavesRun run;
    Prefs::Game_LevelName("GAMEPLAY");
    for (int pass = 0; pass < 2; ++pass) {
        ASSERT_NE(run.f.rt->LoadSceneNow("Loading"), nullptr);
        // The second time a key is held down from the start, before any prompt.
        if (pass == 1) InputSystem::Current()->PressKey(KeyCode::E);
        // The prompt shows only once this pass's own load is at its ready point (the flag is
        // still up from the pass before while the loader waits to begin).
        bool prompted = false;
        for (int i = 0; i < 1000 && !prompted; ++i) {
            run.f.Frames(1);
            if (run.Scene() != "Loading") break;
            prompted = UiTextView::Render().find("Press any key") != std::string::npos;
            if (prompted) {
                auto& load = Brackwell::Scene::SceneTool::async;
                ASSERT_TRUE(load && load->Progress() >= 0.9f && !load->IsDone()) << "pass " << pass;
                EXPECT_GE(run.f.rt->unscaledTime, 1.0) << "not before the loader's wait";
                EXPECT_EQ(UiTextView::Render().find("Tip: "), std::string::npos)
                    << "the tips go with the prompt";
            }
        }
        if (pass == 0) {
            EXPECT_TRUE(prompted);
            run.f.Seconds(1);
            EXPECT_EQ(run.Scene(), "Loading") << "it waits for a key";
            InputSystem::Current()->PressKey(KeyCode::Space);
            run.f.Frames(2);
            InputSystem::Current()->ReleaseKey(KeyCode::Space);
        }
        // The fade, then the hand-over: the house takes over only once the fade clip has played.
        auto* control = run.f.rt->FindObjectOfType<FadePanelControl>();
        ASSERT_NE(control, nullptr);
        auto* fade = control->GetComponent<Animation>();
        ASSERT_NE(fade, nullptr);
        run.f.Seconds(0.25f);
        EXPECT_EQ(run.Scene(), "Loading") << "pass " << pass << ": the fade is still playing";
        EXPECT_TRUE(fade->IsPlaying("LoaderFadeIn")) << "pass " << pass;
        run.f.Seconds(0.45f);
        EXPECT_EQ(run.Scene(), "GAMEPLAY") << "pass " << pass;
        EXPECT_EQ(Find("LoaderCamera"), nullptr) << "the loader's camera goes before the hand-over";
        InputSystem::Current()->ReleaseKey(KeyCode::E);
        run.f.Frames(2);
        run.f.Restart();
    }
    EXPECT_TRUE(run.f.log.Contains("scene to load = GAMEPLAY"));

    StoredSettings::DeleteKey(Prefs::LOAD_LEVEL_NAME);
    ASSERT_NE(run.f.rt->LoadSceneNow("Loading"), nullptr);
    run.f.Seconds(3);
    EXPECT_TRUE(run.f.log.Contains("Loading Error: There is no scene to load!"));
    EXPECT_EQ(run.Scene(), "Loading");
}

// The typewriter aimed: its own title on the HUD and its own crosshair.
TEST(Saves, TheAimedTypewriterShowsItsTitleItsUseTextAndItsOwnCrosshair) {
    SavesRun run;
    Prefs::Game_LoadState(0);
    run.Start("", "GAMEPLAY");
    run.Until(1.0f);
    GameObject* player = Find("Player");
    ASSERT_NE(player, nullptr);
    auto* gm = Vrex_GameManager::Instance();
    ASSERT_NE(gm, nullptr);
    EXPECT_EQ(run.View().find("Text \"Typewriter\""), std::string::npos);
    player->transform().SetPosition({1.4f, 1.05f, 1.7f});
    run.f.rt->FindObjectOfType<MouseLook>()->SetRotation({0, -45});
    run.f.Frames(2);
    auto* aim = run.f.rt->FindObjectOfType<InteractManager>();
    ASSERT_NE(aim->RaycastObject.Get(), nullptr);
    ASSERT_EQ(aim->RaycastObject->Name(), "SaveDesk");
    EXPECT_EQ(gm->Crosshair->Sprite()->Name(), "UseMarker");
    run.Until(run.f.rt->unscaledTime + 0.1f);
    auto* rect = gm->Crosshair->GetComponent<RectTransform>();
    EXPECT_EQ(rect->sizeDelta, Vector2(48, 48));
    EXPECT_NE(run.View().find("Text \"Typewriter\""), std::string::npos) << run.View();

    // Looking away gives the common crosshair back.
    run.f.rt->FindObjectOfType<MouseLook>()->SetRotation({180, 0});
    run.Until(run.f.rt->unscaledTime + 0.1f);
    EXPECT_EQ(aim->RaycastObject.Get(), nullptr);
    EXPECT_EQ(gm->Crosshair->Sprite()->Name(), "CrosshairDot");
}
