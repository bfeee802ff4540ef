/*
 * Exercises saving and restoring from end to end, with files on disk and stored settings under a
 * scene fixture. House builds a small play scene whose first frame runs the handler's Start. A
 * typical test saves or writes a file by hand, sets the stored load state, and calls Rebuild,
 * which starts a new runtime over the same files so that the new handler restores from them. Saves
 * finish over several frames, so Finish must run before a test looks at a file. Objective
 * identifiers often serve as the marker that shows whether a restore took place.
 */
#include "framework/save_game_handler.h"

#include "engine/core/date_time.h"
#include "engine/core/reflect.h"
#include "engine/core/scene.h"
#include "engine/input/key_code.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/files.h"
#include "engine/storage/stored_settings.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/canvas_group.h"
#include "flow/objective_manager.h"
#include "framework/i_saveable.h"
#include "framework/json_manager.h"
#include "framework/prefs.h"
#include "framework/save_object.h"
#include "framework/save_values.h"
#include "framework/saveable_field.h"
#include "framework/vrex_game_manager.h"
#include "player/mouse_look.h"

#include <gtest/gtest.h>

#include <csignal>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using Brackwell::JsonManager::JsonManager;
using engine::Files;
using engine::GameObject;
using engine::Json;
using Vrex::Prefs::Prefs;

namespace {
// A scene component that saves both ways: its designer fields through an Attribute pair, and
// its charge through its own block.
class Lamp : public engine::Behaviour, public ISaveable {
public:
    // The fields from glow to aim travel through the "lampFields" pair; charge travels only
    // through OnSave and OnLoad. One component thus covers both kinds of pair.
    float glow = 0.5f;
    engine::Color lampColor = engine::Color::White();
    engine::KeyCode switchKey = engine::KeyCode::None;
    std::string label;
    engine::Vector3 aim{0, 0, 0};
    int charge = 0;
    std::optional<Json> OnSave() override { return Json{{"charge", charge}}; }
    void OnLoad(const Json& data) override {
        // A missing or unfit number leaves charge at its current value.
        if (auto c = SaveValues::IntFrom(SaveValues::Member(data, "charge"))) charge = *c;
    }
};
} // namespace

VREX_REFLECT(Lamp) {
    t.Base<engine::Behaviour>();
    // The names given here are what an Attribute pair's field list is matched against; a field
    // left out couldn't be saved that way.
    t.Field("glow", &Lamp::glow);
    t.Field("lampColor", &Lamp::lampColor);
    t.Field("switchKey", &Lamp::switchKey);
    t.Field("label", &Lamp::label);
    t.Field("aim", &Lamp::aim);
    t.Field("charge", &Lamp::charge);
    // The two marks cover both outcomes of GetAttributeKey: lampColor is stored under its custom
    // key, while glow, marked without one, keeps its own name. Fields without a mark are saved
    // too, because the pair's list decides what is written.
    SaveableField("lamp_colour").Mark<Lamp>("lampColor");
    SaveableField().Mark<Lamp>("glow");
}

namespace {
constexpr const char* testKey = "0123456789abcdef"; // this test's own key

// A play scene with the handler on the game-manager object, a player with a look camera, a
// lamp and a crate.
struct House {
    engine::testing::SceneFixture f;
    // Owned here and not by the scene, so it survives a Restart. Tests change the key or the
    // encryption flag on it between builds, or between saves.
    std::unique_ptr<SaveLoadScriptable> settings = std::make_unique<SaveLoadScriptable>();
    // These pointers refer to objects of the current runtime. A restart makes them stale until
    // Build has assigned them again.
    SaveGameHandler* handler = nullptr;
    ObjectiveManager* objectives = nullptr;
    GameObject* player = nullptr;
    GameObject* notice = nullptr;
    MouseLook* look = nullptr;
    Lamp* lamp = nullptr;
    SaveObject* crate = nullptr;
    SaveObject* door = nullptr;

    // Many tests provoke errors on purpose; their messages are kept off the console and read
    // through f.log.
    House() { engine::Log::SetConsoleEnabled(false); }
    ~House() { engine::Log::SetConsoleEnabled(true); }

    // Builds the scene; its start (and so the restore) runs in the first frame.
    void Build(const std::string& scene = "House", bool betweenScenes = true) {
        engine::Scene& s = f.rt->CreateScene(scene);
        f.rt->SetActiveScene(s);
        player = f.rt->CreateObject("Player");
        GameObject* camera = f.rt->CreateObject("Camera");
        // PlayerBlock and RestorePlayer search for the look among the player's children, so the
        // camera has to hang below the player.
        camera->transform().SetParent(&player->transform());
        look = camera->AddComponent<MouseLook>();
        look->player = player;
        notice = f.rt->CreateObject("SaveNotice");
        auto* group = notice->AddComponent<engine::CanvasGroup>();
        // The manager, the objectives and the handler share this object because Start finds them
        // with GetComponent on its own object.
        GameObject* gm = f.rt->CreateObject("GameManager");
        auto* game = gm->AddComponent<Vrex_GameManager>();
        // Must be set before the first frame, when the handler's Start copies it.
        game->Player = player;
        game->SaveNotification = group;
        objectives = gm->AddComponent<ObjectiveManager>();
        // Each identifier is the list's size before the push, which gives 0, 1 and 2. Tests use
        // other numbers, such as 99, for objectives that don't exist.
        for (const char* text : {"Find the key", "Open the cellar", "Light the lamp"})
            objectives->objectives.push_back(std::make_shared<ObjectiveModel>(
                static_cast<int>(objectives->objectives.size()), 1, text, "", false));
        GameObject* row = f.rt->CreateObject("Row");
        row->SetActive(false);
        objectives->ObjectiveTemplate = row;
        objectives->ObjectivesUI = f.rt->CreateObject("Objectives");
        lamp = f.rt->CreateObject("Lamp")->AddComponent<Lamp>();
        crate = f.rt->CreateObject("Crate")->AddComponent<SaveObject>();
        // The crate goes through its own OnSave and OnLoad; the door below takes the shortcut in
        // RestorePair that only switches the object on or off.
        crate->saveType = SaveObject::SaveType::Position;
        door = f.rt->CreateObject("Door")->AddComponent<SaveObject>();
        door->saveType = SaveObject::SaveType::ObjectActive;
        // Fills in a key only if none is set, so a key chosen by a test survives a Rebuild.
        if (settings->cipherKey.empty()) settings->cipherKey = testKey;
        handler = gm->AddComponent<SaveGameHandler>();
        handler->SaveLoadSettings = settings.get();
        handler->dataBetweenScenes = betweenScenes;
        using B = SaveableDataPair::DataBlockType;
        // The instances are given as components, not as transforms, so ResolvePairInstances leaves
        // them as they are. Two pairs name the same lamp, one of each kind, and the list's order
        // is also the order of the blocks in the file.
        handler->saveableDataPairs = {
            {B::Attribute, "lampFields", lamp, {"glow", "lampColor", "switchKey", "label", "aim"}},
            {B::ISaveable, "lampCharge", lamp, {}},
            {B::ISaveable, "crate", crate, {}},
            {B::ISaveable, "door", door, {}},
        };
        // The notice starts hidden, so finding it active later shows that a save reported success.
        notice->SetActive(false);
        f.Frames(1);
    }
    // The next scene, or the same one again: a new runtime over the same stored settings and files.
    void Rebuild(const std::string& scene = "House", bool betweenScenes = true) {
        f.Restart();
        Build(scene, betweenScenes);
    }
    // As the game manager's change to the next scene does.
    void ChangeScene(const std::string& next) {
        handler->SaveNextSceneData(next);
        Finish();
        // Before any slot save lastSave is empty, but storing it still creates the key, and
        // LoadNextSceneState asks only whether the key exists.
        Prefs::Game_SaveName(handler->lastSave);
    }
    void Save(bool allData) {
        handler->SaveGame(allData);
        Finish();
    }
    void Finish() {
        // The worker needs real time and the routine needs frames to notice that it is done, so
        // each pass gives both. The limit of 500 passes turns a stuck save into a failure instead
        // of a hang. ASSERT_FALSE leaves only this function; the test itself goes on.
        for (int i = 0; i < 500 && handler->IsSaving(); ++i) {
            usleep(1000);
            f.Frames(1);
        }
        ASSERT_FALSE(handler->IsSaving());
    }
    std::string SlotPath(const std::string& name) const {
        return JsonManager::GetFilePath(Brackwell::JsonManager::FilePath::GameSavesPath) + name;
    }
    Json ReadPlain(const std::string& path) const {
        auto text = Files::ReadAllText(path);
        EXPECT_TRUE(text) << path;
        // With exceptions turned off, broken text gives a discarded value whose is_object() is
        // false, so a test can report it instead of ending on a throw. An enciphered file can't be
        // read this way.
        return text ? Json::parse(text.Value(), nullptr, false) : Json();
    }
    void Objective(int id) { objectives->AddObjectiveModel(ObjectiveModel(id, 1, false, false)); }
    std::vector<int> ObjectiveIds() const {
        std::vector<int> ids;
        for (const auto& o : objectives->objectiveCache)
            ids.push_back(o->identifier);
        return ids;
    }
    // Names come in the order the object holds them. The expected lists aren't alphabetical, so
    // they also check that members keep the order in which they were added.
    static std::vector<std::string> Members(const Json& j) {
        std::vector<std::string> names;
        for (const auto& [k, v] : j.items())
            names.push_back(k);
        return names;
    }
};
} // namespace

TEST(SaveGameHandler, ASlotFileHasTheLayoutMemberByMemberAndTheNextSlotTakesTheNextNumber) {
    House h;
    h.Build();
    // Nearly every value is moved off its default, so a block that wrote defaults instead of the
    // live state would show up.
    h.player->transform().SetPosition({1.5f, 0, -2});
    h.look->SetRotation({90, 0});
    h.lamp->lampColor = {1, 0, 0, 1};
    h.lamp->switchKey = engine::KeyCode::F;
    h.lamp->label = "Hall";
    h.lamp->aim = {0, 1, 0};
    h.lamp->charge = 7;
    h.crate->transform().SetPosition({3, 0, 4});
    h.Objective(1);

    ASSERT_FALSE(Files::DirectoryExists(h.SlotPath(""))) << "the very first save makes the folder";
    h.Save(true);
    Json file = h.ReadPlain(h.SlotPath("Save0.sav"));
    // The order follows SaveRoutine: the fixed blocks first, then the pairs as House lists them.
    EXPECT_EQ(
        House::Members(file),
        (std::vector<std::string>{"scene", "dateTime", "playerData", "itemSwitcherData", "inventoryData",
                                  "objectivesData", "lampFields", "lampCharge", "crate", "door"}));
    EXPECT_EQ(file["scene"], "House");
    EXPECT_TRUE(engine::DateTime::Parse(file["dateTime"].get<std::string>())) << file["dateTime"];
    EXPECT_EQ(file["playerData"], Json::parse(R"({"playerPosition": {"x": 1.5, "y": 0.0, "z": -2.0},
        "cameraRotation": {"x": 90.0, "y": 0.0}, "playerHealth": 100.0})"));
    EXPECT_EQ(House::Members(file["itemSwitcherData"]),
              (std::vector<std::string>{"switcherActiveItem", "switcherLightObject", "switcherWeaponItem"}));
    EXPECT_EQ(file["inventoryData"], Json::parse(R"({"inv_slots_count": 0, "slotsData": {}})"))
        << "no shortcuts and no fixed container: neither member";
    EXPECT_EQ(file["objectivesData"], Json::parse(R"({"1": {"toComplete": 1, "isCompleted": false}})"));
    // Comparing the dumped text checks member order and number format as well. The colour (1, 0,
    // 0, 1) becomes FF, 00, 00, FF, and the key appears by its name, "F".
    EXPECT_EQ(file["lampFields"].dump(),
              R"({"glow":0.5,"lamp_colour":"#FF0000FF","switchKey":"F","label":"Hall",)"
              R"("aim":{"x":0.0,"y":1.0,"z":0.0}})");
    EXPECT_EQ(file["lampCharge"], Json::parse(R"({"charge": 7})"));
    EXPECT_EQ(file["crate"], Json::parse(R"({"position": {"x": 3.0, "y": 0.0, "z": 4.0}})"));
    EXPECT_EQ(file["door"], Json::parse(R"({"obj_enabled": true})"));
    auto text = Files::ReadAllText(h.SlotPath("Save0.sav")).Value();
    // Twenty characters reach exactly to the closing quote of "House": a brace, a line break, two
    // spaces and sixteen for the member.
    EXPECT_EQ(text.substr(0, 20), "{\n  \"scene\": \"House\"") << "indented";

    EXPECT_EQ(Prefs::Game_SaveName(), "Save0.sav");
    EXPECT_EQ(h.handler->lastSave, "Save0.sav");
    // Save0.sav now exists, so the highest number plus one is 1.
    h.Save(true);
    EXPECT_TRUE(Files::Exists(h.SlotPath("Save1.sav")));
    EXPECT_EQ(Prefs::Game_SaveName(), "Save1.sav");
}

TEST(SaveGameHandler, TheBetweenSceneFileCarriesOnlyWhatBothFilesShare) {
    House h;
    h.Build();
    // This path ends in SaveGame(false), which leaves out the scene, the date, the position, the
    // look and every pair block.
    h.handler->SaveNextSceneData("Attic");
    h.Finish();
    EXPECT_EQ(Prefs::Game_LoadState(), 2);
    EXPECT_EQ(Prefs::Game_LevelName(), "Attic");
    Json file = h.ReadPlain(SaveGameHandler::NextScenePath());
    EXPECT_EQ(House::Members(file), (std::vector<std::string>{"playerData", "itemSwitcherData",
                                                              "inventoryData", "objectivesData"}));
    EXPECT_EQ(file["playerData"], Json::parse(R"({"playerHealth": 100.0})"));
    EXPECT_EQ(file["objectivesData"], Json::object()) << "written also when empty";
    EXPECT_TRUE(h.notice->ActiveSelf()) << "the notice follows the finished write";
}

TEST(SaveGameHandler, AHandWrittenSlotFileIsRestoredAndItsBadEntriesAreSkipped) {
    House h;
    h.Build();
    // Build saves nothing, so the folder has to be made before a file can be placed in it.
    ASSERT_TRUE(Files::CreateDirectories(h.SlotPath("")));
    // Good and bad entries stand side by side, and each bad one should cost only itself. Objective
    // 99 is well formed but unknown, "x" is no number, and objective 0 has text for a count. The
    // label is a number and one part of aim is text. The extra coordinate and the block "stranger"
    // match nothing and are ignored.
    ASSERT_TRUE(Files::WriteAllTextSafe(h.SlotPath("Save3.sav"), R"({
  "scene": "House",
  "dateTime": "2026-10-31 23:59:00",
  "playerData": {
    "playerPosition": { "x": 4, "y": 1, "z": -6, "extra": "ignored" },
    "cameraRotation": { "x": -45, "y": 10 },
    "playerHealth": 80
  },
  "itemSwitcherData": { "switcherActiveItem": -1, "switcherLightObject": -1, "switcherWeaponItem": -1 },
  "inventoryData": { "inv_slots_count": 0, "slotsData": {} },
  "objectivesData": {
    "2": { "toComplete": 1, "isCompleted": false },
    "99": { "toComplete": 1, "isCompleted": false },
    "x": { "toComplete": 1, "isCompleted": false },
    "0": { "toComplete": "many", "isCompleted": false }
  },
  "lampFields": { "glow": "0.25", "lamp_colour": "#00FF0080", "switchKey": "G", "label": 5,
                  "aim": { "x": 1, "y": "up", "z": 0 } },
  "lampCharge": { "charge": 3 },
  "crate": { "position": { "x": 9, "y": 0, "z": 9 } },
  "door": { "obj_enabled": false },
  "stranger": { "anything": 1 }
})"));
    // Both settings have to be stored before Rebuild, because the restore already runs in its
    // first frame.
    Prefs::Game_LoadState(1);
    Prefs::Game_SaveName("Save3.sav");
    h.Rebuild();

    EXPECT_EQ(h.handler->lastSave, "Save3.sav");
    EXPECT_EQ(h.player->transform().Position(), engine::Vector3(4, 1, -6));
    EXPECT_EQ(h.look->GetRotation(), engine::Vector2(-45, 10));
    // SetRotation only hands over the angles; the look turns the body in a frame of its own, so
    // one more is run.
    h.f.Frames(1);
    // The turn may be reported as -45 or as 315. Adding 360 and taking the remainder gives 315
    // either way: -45 + 360 = 315, and 315 + 360 = 675, which leaves 315.
    EXPECT_NEAR(std::fmod(h.player->transform().EulerAngles().y + 360, 360.0f), 315, 1e-3)
        << "the look turns the body";
    EXPECT_EQ(h.ObjectiveIds(), std::vector<int>{2});
    EXPECT_TRUE(h.f.log.Contains("saved objective 99 is not in the objectives of act 0"));
    EXPECT_TRUE(h.f.log.Contains("the objective \"x\" of the save is not one"));
    EXPECT_TRUE(h.f.log.Contains("the objective \"0\" of the save is not one"));
    EXPECT_FLOAT_EQ(h.lamp->glow, 0.25f) << "a number's text is a number";
    EXPECT_EQ(engine::codec::FormatHtmlColor(h.lamp->lampColor), "#00FF0080");
    EXPECT_EQ(h.lamp->switchKey, engine::KeyCode::G);
    EXPECT_EQ(h.lamp->label, "") << "a number is no text";
    EXPECT_TRUE(h.f.log.Contains("Lamp.label is not restored"));
    // The vector is refused as a whole: x was a valid 1 in the file, yet it stays 0 because y
    // couldn't be read.
    EXPECT_EQ(h.lamp->aim, engine::Vector3(0, 0, 0));
    EXPECT_EQ(h.lamp->charge, 3);
    EXPECT_EQ(h.crate->transform().Position(), engine::Vector3(9, 0, 9));
    EXPECT_FALSE(h.door->gameObject().ActiveSelf());
}

TEST(SaveGameHandler, EachLoadStateDoesWhatItSays) {
    struct Case {
        const char* what;
        int state;
        const char* saveName; // null: not stored
        const char* fileScene;
        bool betweenScenes;
        bool restored;
        int stateAfter;
        const char* logged;
    } cases[] = {
        {"a slot of this scene", 1, "Save0.sav", "House", true, true, 1, nullptr},
        {"a slot of another scene", 1, "Save0.sav", "Cellar", true, false, 1, nullptr},
        {"a missing slot file", 1, "Save7.sav", "House", true, false, 0,
         "Could not find load file: Save7.sav"},
        {"an empty slot name", 1, "", "House", true, false, 0, "Could not find load file: "},
        {"a name outside the folder", 1, "../Save0.sav", "House", true, false, 0,
         "Could not find load file: ../"},
        {"no slot name stored", 1, nullptr, "House", true, false, 1, nullptr},
        {"a state out of range", 7, "Save0.sav", "House", true, false, 7, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        House h;
        // The slot is written by a scene of this name, while the rebuild below always opens
        // "House"; the "Cellar" row therefore fails the handler's scene comparison.
        h.Build(c.fileScene);
        h.Objective(2);
        h.Save(true);
        Prefs::Game_LoadState(c.state);
        // A null removes the key, which ends the load before any name is looked at. An empty name
        // is a stored value: it gets as far as the file check, logs a warning and resets the state
        // to 0.
        if (c.saveName)
            Prefs::Game_SaveName(c.saveName);
        else
            engine::StoredSettings::DeleteKey(Prefs::LOAD_SAVE_NAME);
        h.Rebuild("House", c.betweenScenes);
        // Objective 2 was added only before the save, so after the rebuild it can have come only
        // from the file.
        EXPECT_EQ(h.ObjectiveIds(), c.restored ? std::vector<int>{2} : std::vector<int>{});
        EXPECT_EQ(Prefs::Game_LoadState(), c.stateAfter);
        if (c.logged) {
            EXPECT_TRUE(h.f.log.Contains(c.logged)) << c.logged;
        }
    }
}

TEST(SaveGameHandler, TheBetweenSceneFileIsLoadedOnceAskedAndANewGameDeletesIt) {
    House h;
    h.Build();
    h.player->transform().SetPosition({5, 0, 5});
    h.Objective(0);
    h.ChangeScene("Attic");

    // With dataBetweenScenes false the handler returns before touching the file, which is why the
    // next rebuild can still load it.
    h.Rebuild("Attic", false);
    EXPECT_TRUE(h.ObjectiveIds().empty()) << "a scene that carries nothing in restores nothing";

    h.Rebuild("Attic");
    EXPECT_EQ(h.ObjectiveIds(), std::vector<int>{0});
    EXPECT_EQ(h.player->transform().Position(), engine::Vector3(0, 0, 0)) << "no position between scenes";
    // Loading replaces the stored save name with the between-scene file's name.
    EXPECT_EQ(Prefs::Game_SaveName(), "_NextSceneData.sav");
    EXPECT_TRUE(Files::Exists(SaveGameHandler::NextScenePath()));

    Prefs::Game_LoadState(0);
    h.Rebuild("Attic");
    EXPECT_FALSE(Files::Exists(SaveGameHandler::NextScenePath()));
}

TEST(SaveGameHandler, ARetryBeforeAnySlotSaveOfTheNewSceneReloadsTheBetweenSceneFile) {
    House h;
    h.Build();
    h.Objective(1);
    h.ChangeScene("Attic");
    h.Rebuild("Attic");
    ASSERT_EQ(h.ObjectiveIds(), std::vector<int>{1});

    // What the game manager's retry stores before it reloads the scene.
    EXPECT_EQ(h.handler->RetryLoadState(), 2);
    Prefs::Game_LoadState(h.handler->RetryLoadState());
    Prefs::Game_SaveName(h.handler->lastSave);
    h.Rebuild("Attic");
    EXPECT_EQ(h.ObjectiveIds(), std::vector<int>{1}) << "what was carried in is kept";

    // A slot save sets lastSave and deletes the between-scene file, which moves the retry answer
    // from 2 to 1.
    h.Save(true);
    EXPECT_FALSE(Files::Exists(SaveGameHandler::NextScenePath())) << "the slot now carries it";
    EXPECT_EQ(h.handler->RetryLoadState(), 1);
}

TEST(SaveGameHandler, ANewSlotTakesTheHighestNumberPlusOne) {
    engine::testing::SceneFixture f;
    std::string folder = (f.Folder() / "slots").string() + "/";
    EXPECT_EQ(SaveGameHandler::NextSlotName(folder), "Save0.sav") << "no folder yet";
    ASSERT_TRUE(Files::CreateDirectories(folder));
    EXPECT_EQ(SaveGameHandler::NextSlotName(folder), "Save0.sav");
    // Only Save0.sav and Save2.sav count as slots. The others fail on a sign, on missing or
    // non-decimal digits, on a number too large for an int, on the ending, or on the lower-case
    // first letter.
    for (const char* name : {"Save0.sav", "Save2.sav", "Save-5.sav", "Save+40.sav", "Savex.sav", "Save.sav",
                             "Save99999999999999999999.sav", "Save30.sav.tmp", "save50.sav"})
        ASSERT_TRUE(Files::WriteAllTextSafe(folder + name, "{}"));
    EXPECT_EQ(SaveGameHandler::NextSlotName(folder), "Save3.sav") << "Save1 was deleted; Save2 is kept";
    // The slots present are now 0 and 2 to 9. The maximum is taken over numbers, so 9 leads to 10;
    // a rule that reads a single digit would fail here.
    for (int i = 3; i <= 9; ++i)
        ASSERT_TRUE(Files::WriteAllTextSafe(folder + "Save" + std::to_string(i) + ".sav", "{}"));
    EXPECT_EQ(SaveGameHandler::NextSlotName(folder), "Save10.sav");
}

TEST(SaveGameHandler, AFailedWriteKeepsTheOldFileShowsNoNoticeAndMovesNothingOn) {
    House h;
    h.Build();
    h.Objective(0);
    h.Save(true);
    h.handler->SaveNextSceneData("Attic");
    h.Finish();
    // Both files are kept as text, so the checks after the failed writes can compare them in full.
    std::string slot = Files::ReadAllText(h.SlotPath("Save0.sav")).Value();
    std::string between = Files::ReadAllText(SaveGameHandler::NextScenePath()).Value();
    // The two successful saves have shown the notice; it is hidden again so that only a new one
    // could raise it.
    h.notice->SetActive(false);

    h.settings->enableEncryption = true;
    // No rebuild is needed for this to take effect, because each save applies the settings again
    // when its turn comes.
    h.settings->cipherKey = "short"; // no cipher takes it
    // Makes the live state differ from what the files hold, so a file that was replaced after all
    // would no longer match.
    h.Objective(2);
    h.Save(true);
    h.handler->SaveGame(false);
    h.Finish();
    EXPECT_TRUE(h.f.log.Contains("[SaveGameHandler] the save could not be written to"));
    EXPECT_FALSE(h.f.log.Contains("short")) << "the key is never logged";
    EXPECT_FALSE(Files::Exists(h.SlotPath("Save1.sav")));
    EXPECT_EQ(Files::ReadAllText(h.SlotPath("Save0.sav")).Value(), slot);
    EXPECT_EQ(Files::ReadAllText(SaveGameHandler::NextScenePath()).Value(), between);
    EXPECT_EQ(Prefs::Game_SaveName(), "Save0.sav");
    EXPECT_EQ(h.handler->lastSave, "Save0.sav");
    EXPECT_FALSE(h.notice->ActiveSelf()) << "no notice for a save that did not happen";
}

TEST(SaveGameHandler, SavesAskedTogetherRunOneAfterAnotherIntoTheirOwnSlots) {
    House h;
    h.Build();
    h.Objective(0);
    // Nobody is writing yet, so the first save builds its table inside this call, before objective
    // 1 is added. That is why Save0.sav is expected to hold one objective and Save1.sav two.
    h.handler->SaveGame(true);
    h.Objective(1);
    h.handler->SaveGame(true);
    // A between-scene save queues like the others but takes no slot number, hence no Save2.sav.
    h.handler->SaveGame(false);
    EXPECT_TRUE(h.handler->IsSaving());
    h.Finish();
    EXPECT_EQ(h.ReadPlain(h.SlotPath("Save0.sav"))["objectivesData"].size(), 1u);
    EXPECT_EQ(h.ReadPlain(h.SlotPath("Save1.sav"))["objectivesData"].size(), 2u)
        << "a waiting save builds its table when its turn comes";
    EXPECT_FALSE(Files::Exists(h.SlotPath("Save2.sav")));
    EXPECT_EQ(Prefs::Game_SaveName(), "Save1.sav");
}

TEST(SaveGameHandler, EncipheredSavesRoundTripAndAWrongKeyRestoresNothing) {
    House h;
    h.settings->enableEncryption = true;
    h.Build();
    h.Objective(2);
    h.Save(true);
    auto text = Files::ReadAllText(h.SlotPath("Save0.sav")).Value();
    EXPECT_EQ(text.find("objectivesData"), std::string::npos);
    // The save has already stored the name Save0.sav, so only the state is missing.
    Prefs::Game_LoadState(1);

    h.Rebuild();
    EXPECT_EQ(h.ObjectiveIds(), std::vector<int>{2});

    // As long as the first key, so the read fails over the key's content and not its length.
    h.settings->cipherKey = "fedcba9876543210";
    h.Rebuild();
    EXPECT_TRUE(h.ObjectiveIds().empty());
    EXPECT_TRUE(h.f.log.Contains("[SaveGameHandler] the save Save0.sav could not be read"));
    EXPECT_TRUE(JsonManager::JsonOut().empty()) << "nothing left of the failed read";
    // The store logs every write and read it makes, and the failure of this one: never a key.
    EXPECT_FALSE(h.f.log.Contains(testKey));
    EXPECT_FALSE(h.f.log.Contains("fedcba9876543210"));
}

TEST(SaveGameHandler, AMissingSaveableStopsEveryRestoreAndTouchesNoFile) {
    House h;
    h.Build();
    h.handler->SaveNextSceneData("Attic");
    h.Finish();
    // State 0 asks for the between-scene file to be deleted. It stays stored for the last build,
    // where an untouched file proves that Start stopped early.
    Prefs::Game_LoadState(0);
    h.f.Restart();
    h.Build();
    // Build's first frame already ran start with every instance present; check the error path
    // with a pair whose instance is gone.
    h.f.Restart();
    engine::Scene& s = h.f.rt->CreateScene("House");
    h.f.rt->SetActiveScene(s);
    auto* handler = h.f.rt->CreateObject("GameManager")->AddComponent<SaveGameHandler>();
    handler->SaveLoadSettings = h.settings.get();
    // Null isn't a transform, so resolving passes it by and InstancesMissing finds it.
    handler->saveableDataPairs = {{SaveableDataPair::DataBlockType::ISaveable, "gone", nullptr, {}}};
    // The builds above have already deleted the file, so a new one is placed as the marker.
    ASSERT_TRUE(Files::WriteAllTextSafe(SaveGameHandler::NextScenePath(), "{}"));
    h.f.Frames(1);
    EXPECT_TRUE(h.f.log.Contains("Some of Saveable Instances are missing or it's destroyed"));
    EXPECT_TRUE(Files::Exists(SaveGameHandler::NextScenePath())) << "state 0 did not get to delete it";
}

// A writer killed at any moment leaves every earlier file whole: the slot files it had
// finished and the between-scene file it was replacing.
TEST(SaveGameHandler, AWriterKilledAtAnyMomentLeavesThePreviousFilesWhole) {
    House h;
    h.Build();
    // Three objectives mark a complete file; each check below expects exactly that count.
    for (int i = 0; i < 3; ++i)
        h.Objective(i);
    h.lamp->label = std::string(2 << 20, 'x'); // a slot of a few megabytes takes a while to write
    h.Save(true);
    h.handler->SaveGame(false);
    h.Finish();
    // The fixed seed repeats the same delays from run to run, though where in a write each kill
    // lands still depends on timing.
    std::mt19937 random(20261229);
    for (int round = 0; round < 24; ++round) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child never leaves this loop, so it can't run on into the parent's checks. Even
            // rounds write new slots, odd rounds keep replacing the between-scene file.
            for (;;) {
                h.handler->SaveGame(round % 2 == 0);
                h.Finish();
            }
        }
        // Waits between 0 and 40 milliseconds, so the kills are spread over different stages of
        // the work.
        usleep(std::uniform_int_distribution<int>(0, 40000)(random));
        kill(child, SIGKILL);
        int status = 0;
        // Waiting for the child makes sure it is gone before the files are read; the next check
        // confirms that a signal ended it and it didn't exit by itself.
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status));
        auto names = Files::ListFiles(h.SlotPath(""));
        ASSERT_TRUE(names);
        for (const auto& name : names.Value()) {
            // A killed write may leave its temporary file behind. That one may be incomplete and
            // isn't a slot, so it isn't parsed.
            if (Files::IsLeftoverTemporary(name)) continue;
            Json slot = h.ReadPlain(h.SlotPath(name));
            ASSERT_TRUE(slot.is_object()) << name << " after round " << round;
            EXPECT_EQ(slot["objectivesData"].size(), 3u) << name;
        }
        Json between = h.ReadPlain(SaveGameHandler::NextScenePath());
        ASSERT_TRUE(between.is_object()) << "round " << round;
        EXPECT_EQ(between["objectivesData"].size(), 3u);
    }
}

TEST(SaveGameHandler, ADamagedSlotFileRestoresNothingAndSaysSo) {
    House h;
    h.Build();
    h.Objective(2);
    h.Save(true);
    std::string whole = Files::ReadAllText(h.SlotPath("Save0.sav")).Value();
    // The file exists in every row, so the read succeeds and the failure comes later, at the parse
    // or the object check: "[1, 2, 3]" parses well but isn't an object. The row that isn't text
    // passes its length of 4, since its first byte is zero and would otherwise end the string.
    struct Case {
        const char* what;
        std::string text;
        const char* logged;
    } cases[] = {
        {"cut off", whole.substr(0, whole.size() / 2), "Save0.sav is not a save"},
        {"not an object", "[1, 2, 3]", "Save0.sav is not a save"},
        {"not text", std::string("\x00\xff\xfe{", 4), "Save0.sav is not a save"},
        {"empty", "", "Save0.sav is not a save"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(Files::WriteAllTextSafe(h.SlotPath("Save0.sav"), c.text));
        // State and name are stored again for every row, so no row depends on what the one before
        // left behind.
        Prefs::Game_LoadState(1);
        Prefs::Game_SaveName("Save0.sav");
        h.Rebuild();
        EXPECT_TRUE(h.ObjectiveIds().empty());
        EXPECT_TRUE(h.f.log.Contains(c.logged));
    }
}

TEST(SaveGameHandler, AHandlerDestroyedWithSavesUnderWayLeavesWholeFilesBehind) {
    House h;
    h.Build();
    h.Objective(0);
    h.handler->SaveGame(true);
    // This save finds the first one writing and stays in the queue, without a table or a file name
    // of its own.
    h.handler->SaveGame(true);
    engine::Destroy(&h.handler->gameObject());
    h.f.Frames(3);
    // The first write was handed to the worker before the handler went, so no frames are needed,
    // only time: up to 200 passes of a millisecond. The file appears under its name by a rename,
    // so once it exists it is complete.
    for (int i = 0; i < 200 && !Files::Exists(h.SlotPath("Save0.sav")); ++i)
        usleep(1000);
    EXPECT_TRUE(h.ReadPlain(h.SlotPath("Save0.sav")).is_object());
    EXPECT_FALSE(Files::Exists(h.SlotPath("Save1.sav"))) << "the waiting save went with its scene";
}
