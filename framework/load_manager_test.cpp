// The menu's save list over slot files on disk: rows newest on top, Continue, Load and Delete
// on the selected row, and files that cannot be read.
#include "framework/load_manager.h"

#include "engine/storage/files.h"
#include "engine/testing/scene_fixture.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/text.h"
#include "framework/json_manager.h"
#include "framework/prefs.h"
#include "framework/save_load_scriptable.h"
#include "framework/saved_game.h"

#include <gtest/gtest.h>

using Brackwell::JsonManager::FilePath;
using Brackwell::JsonManager::JsonManager;
using engine::Files;
using engine::GameObject;
using Vrex::Prefs::Prefs;

namespace {
// A menu over a real saves folder. Slot files and prefs have to be written before Open, because
// the list and Continue are built from them in the manager's Start.
struct Menu {
    engine::testing::SceneFixture f;
    SaveLoadScriptable settings;
    LoadManager* menu = nullptr;
    GameObject* content = nullptr;
    engine::Text* empty = nullptr;
    engine::Button* continueButton = nullptr;
    engine::Button* loadButton = nullptr;
    engine::Button* deleteButton = nullptr;

    Menu() {
        engine::Log::SetConsoleEnabled(false);
        // The settings go in before Folder() asks JsonManager for the saves path.
        JsonManager::Settings(settings, false);
        Files::CreateDirectories(Folder());
    }
    // The console switch is static, so it is turned back on for whatever runs after this menu.
    ~Menu() { engine::Log::SetConsoleEnabled(true); }
    std::string Folder() const { return JsonManager::GetFilePath(FilePath::GameSavesPath); }
    void Slot(const std::string& name, const std::string& scene, const std::string& date) {
        // Writes just the two members a row needs. A failed ASSERT leaves only this helper, not
        // the test that called it.
        ASSERT_TRUE(Files::WriteAllTextSafe(Folder() + name, "{\n  \"scene\": \"" + scene +
                                                                 "\",\n  \"dateTime\": \"" + date + "\"\n}"));
    }
    // Builds the row template, the labels and buttons, and then the manager. The template is not
    // placed under the content, so Rows() counts only the rows made from files.
    void Open() {
        GameObject* rowTemplate = f.rt->CreateObject("Row");
        auto* row = rowTemplate->AddComponent<SavedGame>();
        GameObject* sceneLabel = f.rt->CreateObject("SceneName");
        sceneLabel->transform().SetParent(&rowTemplate->transform());
        row->sceneName = sceneLabel->AddComponent<engine::Text>();
        GameObject* dateLabel = f.rt->CreateObject("Date");
        dateLabel->transform().SetParent(&rowTemplate->transform());
        row->dateTime = dateLabel->AddComponent<engine::Text>();
        rowTemplate->AddComponent<engine::Button>();
        content = f.rt->CreateObject("SaveList");
        empty = f.rt->CreateObject("EmptyText")->AddComponent<engine::Text>();
        continueButton = f.rt->CreateObject("Continue")->AddComponent<engine::Button>();
        loadButton = f.rt->CreateObject("Load")->AddComponent<engine::Button>();
        deleteButton = f.rt->CreateObject("Delete")->AddComponent<engine::Button>();
        GameObject* owner = f.rt->CreateObject("Menu");
        menu = owner->AddComponent<LoadManager>();
        // The handles are filled in before the first frame, since Start needs the template and the
        // content to make rows.
        menu->SavedGameTemplate = rowTemplate;
        menu->SavedGameContent = content;
        menu->EmptyText = empty;
        menu->continueButton = continueButton;
        menu->loadButton = loadButton;
        menu->deleteButton = deleteButton;
        f.Frames(1);
    }
    // The rows from the top down: "file scene date".
    std::vector<std::string> Rows() const {
        std::vector<std::string> out;
        for (int i = 0; i < content->transform().ChildCount(); ++i) {
            GameObject& row = content->transform().GetChild(i)->gameObject();
            // Rows destroyed by Delete remain children for a while, so they are left out even when
            // no frame has passed.
            if (row.IsDestroyPending()) continue;
            auto* saved = row.GetComponent<SavedGame>();
            out.push_back(saved->save + " " + saved->sceneName->text + " " + saved->dateTime->text);
        }
        return out;
    }
    // The index counts every child from the top, including rows waiting to be destroyed, so after
    // a Delete a frame should pass before the next Select. The frame run here lets update() pick
    // up the new selection.
    void Select(int row) {
        engine::EventSystem::Current()->SetSelectedGameObject(
            &content->transform().GetChild(row)->gameObject());
        f.Frames(1);
    }
};
} // namespace

// The slots are written out of order, and Save12 has to stand above Save2, which an ordering by
// text would not give.
TEST(LoadManager, TheListShowsEverySlotNewestOnTopWithItsSceneAndDate) {
    Menu m;
    m.Slot("Save0.sav", "GAMEPLAY", "2026-12-01 10:00:00");
    m.Slot("Save2.sav", "Cellar", "2026-12-03 10:00:00");
    m.Slot("Save12.sav", "GAMEPLAY", "2026-12-12 10:00:00");
    m.Slot("Save1.sav", "GAMEPLAY", "2026-12-02 10:00:00");
    // Neither this file nor the next has a slot number in its name, so neither may appear among
    // the rows.
    ASSERT_TRUE(Files::WriteAllTextSafe(m.Folder() + "notes.txt", "not a save"));
    ASSERT_TRUE(Files::WriteAllTextSafe(m.Folder() + "Save-1.sav", "{}"));
    m.Open();
    EXPECT_EQ(m.Rows(), (std::vector<std::string>{"Save12.sav GAMEPLAY 2026-12-12 10:00:00",
                                                  "Save2.sav Cellar 2026-12-03 10:00:00",
                                                  "Save1.sav GAMEPLAY 2026-12-02 10:00:00",
                                                  "Save0.sav GAMEPLAY 2026-12-01 10:00:00"}));
    // Four slot files were found, so the text for an empty list is switched off.
    EXPECT_FALSE(m.empty->gameObject().ActiveSelf());
    EXPECT_FALSE(m.loadButton->Interactable()) << "no row selected yet";
    EXPECT_FALSE(m.deleteButton->Interactable());
}

// The constructor has created the folder, so LoadSaves gets past its folder check, finds no slots
// and switches the text on.
TEST(LoadManager, WithoutSlotFilesTheEmptyTextShows) {
    Menu m;
    m.Open();
    EXPECT_TRUE(m.Rows().empty());
    EXPECT_TRUE(m.empty->gameObject().ActiveSelf());
    EXPECT_FALSE(m.continueButton->Interactable());
}

// Save0 is read just before the two bad files, so a leftover answer would show up as a second row
// with its scene and date. Save3 comes after them and shows that the loop carries on.
TEST(LoadManager, AFileThatCannotBeReadGivesNoRowAndNoOtherFilesAnswers) {
    Menu m;
    m.Slot("Save0.sav", "GAMEPLAY", "2026-12-01 10:00:00");
    // The text breaks off inside a string, so there is no tree to read. Save2 below is valid JSON,
    // but an array instead of an object; both end in the same message.
    ASSERT_TRUE(Files::WriteAllTextSafe(m.Folder() + "Save1.sav", "{ \"scene\": \"GAMEP"));
    ASSERT_TRUE(Files::WriteAllTextSafe(m.Folder() + "Save2.sav", "[1, 2]"));
    m.Slot("Save3.sav", "Cellar", "2026-12-04 10:00:00");
    m.Open();
    EXPECT_EQ(m.Rows(), (std::vector<std::string>{"Save3.sav Cellar 2026-12-04 10:00:00",
                                                  "Save0.sav GAMEPLAY 2026-12-01 10:00:00"}));
    EXPECT_TRUE(m.f.log.Contains("the save Save1.sav holds no save"));
    EXPECT_TRUE(m.f.log.Contains("the save Save2.sav holds no save"));
}

// Each block has its own Menu and covers one outcome of InitializeContinue: a listed slot, a file
// in the game data folder, and a name with no file.
TEST(LoadManager, ContinueTakesTheLastSlotOrTheBetweenSceneFile) {
    {
        Menu m;
        m.Slot("Save0.sav", "GAMEPLAY", "2026-12-01 10:00:00");
        m.Slot("Save1.sav", "Cellar", "2026-12-02 10:00:00");
        Prefs::Game_SaveName("Save1.sav");
        // Deliberately not the slot's scene, so the last check of this block fails if Continue
        // keeps the stored name.
        Prefs::Game_LevelName("GAMEPLAY");
        m.Open();
        EXPECT_TRUE(m.continueButton->Interactable());
        m.menu->Continue();
        EXPECT_EQ(Prefs::Game_LoadState(), 1);
        EXPECT_EQ(Prefs::Game_SaveName(), "Save1.sav");
        EXPECT_EQ(Prefs::Game_LevelName(), "Cellar") << "the slot's own scene";
    }
    {
        Menu m;
        // Menu creates only the saves folder, so the game data folder has to be made here.
        Files::CreateDirectories(JsonManager::GetFilePath(FilePath::GameDataPath));
        // An empty object is enough, because Continue only checks that the file exists and does
        // not read it.
        ASSERT_TRUE(Files::WriteAllTextSafe(
            JsonManager::GetFilePath(FilePath::GameDataPath) + "_NextSceneData.sav", "{}"));
        Prefs::Game_SaveName("_NextSceneData.sav");
        Prefs::Game_LevelName("Cellar");
        m.Open();
        EXPECT_TRUE(m.continueButton->Interactable());
        m.menu->Continue();
        EXPECT_EQ(Prefs::Game_LoadState(), 2) << "after a scene change Continue carries the state over";
        EXPECT_EQ(Prefs::Game_SaveName(), "_NextSceneData.sav");
        EXPECT_EQ(Prefs::Game_LevelName(), "Cellar");
    }
    {
        Menu m;
        // This name is in neither folder, so Continue has nothing to offer.
        Prefs::Game_SaveName("Save4.sav");
        m.Open();
        EXPECT_FALSE(m.continueButton->Interactable()) << "the named file is gone";
    }
}

TEST(LoadManager, LoadAndDeleteActOnTheSelectedRowOnly) {
    Menu m;
    m.Slot("Save0.sav", "GAMEPLAY", "2026-12-01 10:00:00");
    m.Slot("Save1.sav", "Cellar", "2026-12-02 10:00:00");
    m.Slot("Save2.sav", "GAMEPLAY", "2026-12-03 10:00:00");
    // A known starting value, so that a Load without a selection would show as a change to 1.
    Prefs::Game_LoadState(0);
    m.Open();
    m.menu->Load();
    m.menu->Delete();
    EXPECT_EQ(Prefs::Game_LoadState(), 0) << "nothing selected: nothing stored";
    EXPECT_EQ(m.Rows().size(), 3u);

    // Rows stand as Save2, Save1, Save0 from the top, so index 1 is Save1.sav.
    m.Select(1);
    EXPECT_TRUE(m.loadButton->Interactable());
    EXPECT_TRUE(m.deleteButton->Interactable());
    // Pressing a button selects the button; the row stays selected.
    engine::EventSystem::Current()->SetSelectedGameObject(&m.loadButton->gameObject());
    // This frame polls while the button is the current object, which must not clear the row.
    m.f.Frames(1);
    m.menu->Load();
    EXPECT_EQ(Prefs::Game_LoadState(), 1);
    EXPECT_EQ(Prefs::Game_SaveName(), "Save1.sav");
    EXPECT_EQ(Prefs::Game_LevelName(), "Cellar");
    EXPECT_TRUE(m.f.log.Contains("Loading saved Game"));

    // Index 0 is Save2.sav, the newest. The earlier selection of Save1 is replaced, so only
    // Save2's file may disappear.
    m.Select(0);
    m.menu->Delete();
    EXPECT_FALSE(Files::Exists(m.Folder() + "Save2.sav"));
    EXPECT_TRUE(Files::Exists(m.Folder() + "Save1.sav"));
    m.f.Frames(1);
    EXPECT_EQ(m.Rows(), (std::vector<std::string>{"Save1.sav Cellar 2026-12-02 10:00:00",
                                                  "Save0.sav GAMEPLAY 2026-12-01 10:00:00"}));
    // Unlike a selected button, having no current object at all drops the row, and both buttons go
    // off with it.
    engine::EventSystem::Current()->SetSelectedGameObject(nullptr);
    m.f.Frames(1);
    EXPECT_FALSE(m.loadButton->Interactable()) << "nothing selected in the interface clears the selection";
}

// Starts with a stored slot load, so the checks show that LoadGame really clears the state and the
// file name.
TEST(LoadManager, TheNewGameButtonsStartFresh) {
    Menu m;
    Prefs::Game_LoadState(1);
    Prefs::Game_SaveName("Save3.sav");
    m.Open();
    m.menu->LoadGame("ignored");
    EXPECT_EQ(Prefs::Game_LoadState(), 0);
    EXPECT_EQ(Prefs::Game_SaveName(), "");
    m.menu->SelectScene("Cellar");
    EXPECT_EQ(Prefs::Game_LevelName(), "Cellar");
    // "Cellar" is both stored and passed in, yet NewGame has to overwrite it with its own level
    // name.
    m.menu->NewGame("Cellar");
    EXPECT_EQ(Prefs::Game_LevelName(), "GAMEPLAY") << "whatever scene it is given";
    EXPECT_TRUE(m.f.log.Contains("Clicked on New Game -> beginning"));
}
