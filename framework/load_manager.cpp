/*
 * Builds the menu's list of slot files and turns its buttons into stored prefs. Start reads the
 * folder into fi, makes a row for each readable file and decides whether Continue is offered; from
 * then on update() polls the event system for the selected row. Load and Continue store a load
 * state and a file name: 1 for a slot file, 2 for a file in the game data folder. LoadSaves has to
 * run before InitializeContinue, which looks for the last save in fi, and Delete repeats both in
 * that order.
 */
#include "framework/load_manager.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/ui/button.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "flow/ads_manager.h"
#include "framework/json_manager.h"
#include "framework/prefs.h"
#include "framework/save_game_handler.h"
#include "framework/save_load_scriptable.h"
#include "framework/save_values.h"
#include "framework/saved_game.h"

#include <algorithm>

using Brackwell::JsonManager::FilePath;
using Brackwell::JsonManager::JsonManager;
using Vrex::Prefs::Prefs;

VREX_REFLECT(LoadManager) {
    using L = LoadManager;
    t.Base<engine::Behaviour>();
    t.Field("SaveLoadSettings", &L::SaveLoadSettings);
    t.Field("SavedGameTemplate", &L::SavedGameTemplate);
    t.Field("SavedGameContent", &L::SavedGameContent);
    t.Field("EmptyText", &L::EmptyText);
    t.Field("continueButton", &L::continueButton);
    t.Field("loadButton", &L::loadButton);
    t.Field("deleteButton", &L::deleteButton);
    t.Field("filepath", &L::filepath);
    t.Field("fi", &L::fi);
    t.Field("di", &L::di);
    t.Field("lastSave", &L::lastSave);
    t.Field("isSaveGame", &L::isSaveGame);
    t.Field("saveCache", &L::saveCache);
    t.Field("selectedSave", &L::selectedSave);
    t.Method("NewGame", &L::NewGame);
    t.Method("LoadGame", &L::LoadGame);
    t.Method("SelectScene", &L::SelectScene);
    t.Method("Continue", &L::Continue);
    t.Method("Load", &L::Load);
    t.Method("Delete", &L::Delete);
    t.Method("Deselect", &L::Deselect);
    t.Method("Quit", &L::Quit);
}

void LoadManager::Start() {
    engine::Time::SetTimeScale(1);
    // A menu opened before any play scene this run finds the store without its folder: it
    // takes the saves' settings, so that the list and Continue work from the first start.
    if (!JsonManager::pathSet)
        if (const SaveLoadScriptable* settings = SaveLoadSettings.Get())
            JsonManager::Settings(*settings, false);
    // The list, Continue and the selection are the menu's to run: it opens with them built.
    LoadSaves();
    InitializeContinue();
    // Polled once here so that Load and Delete already match the selection when the menu opens,
    // not one update later.
    update();
}

void LoadManager::Update() {
    update();
}

// ---- buttons --------------------------------------------------------------------------------

void LoadManager::NewGame(const std::string& /*scene*/) {
    // The level name is stored before the scene change. The load state and the save name are left
    // alone here; LoadGame is the one that resets them.
    Prefs::Game_LevelName("GAMEPLAY");
    engine::SceneManager::LoadScene("Loading");
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowAds(false);
    engine::Log::Info("Clicked on New Game -> beginning");
}

// Loads nothing: it sets the load state to 0 and empties the stored file name. The lastSave member
// keeps its value until InitializeContinue runs again.
void LoadManager::LoadGame(const std::string& /*scene*/) {
    engine::Log::Info("New Game Clicked show confirmation popup");
    Prefs::Game_LoadState(0);
    Prefs::Game_SaveName("");
}

void LoadManager::SelectScene(const std::string& scene) {
    Prefs::Game_LevelName(scene);
}

void LoadManager::Continue() {
    // The last save is not a slot file, so no row knows its scene: the stored level name stays as
    // it is and only state 2 and the file name are written.
    if (!isSaveGame) {
        Prefs::Game_LoadState(2);
        Prefs::Game_SaveName(lastSave);
        return;
    }
    // The row supplies the scene, because the stored level name may be another one. With
    // "GAMEPLAY" stored and a Save1.sav row that says "Cellar", "Cellar" is stored.
    for (const auto& row : saveCache) {
        auto* object = row.Get();
        SavedGame* saved = object ? object->GetComponent<SavedGame>() : nullptr;
        if (!saved || saved->save != lastSave) continue;
        Prefs::Game_LoadState(1);
        Prefs::Game_SaveName(saved->save);
        Prefs::Game_LevelName(saved->scene);
        return;
    }
}

void LoadManager::Load() {
    SavedGame* saved = selectedSave.Get();
    if (!saved) return;
    Prefs::Game_LoadState(1);
    Prefs::Game_SaveName(saved->save);
    Prefs::Game_LevelName(saved->scene);
    engine::Log::Info("Loading saved Game");
}

// Works on the selected row and then rebuilds the whole list from disk. After a failed delete the
// file is therefore listed again rather than vanishing from the menu.
void LoadManager::Delete() {
    SavedGame* saved = selectedSave.Get();
    if (!saved) return;
    // The row names a file of the listed folder; anything else is not deleted.
    auto path = engine::Files::ResolveInside(filepath, saved->save);
    if (!path)
        engine::Log::Error("[LoadManager] the save " + saved->save + " is not in the saves folder");
    else if (auto gone = engine::Files::Delete(path.Value()); !gone)
        engine::Log::Error("[LoadManager] the save " + saved->save +
                           " could not be deleted: " + gone.Error());
    if (auto* content = SavedGameContent.Get())
        for (auto* row : content->GetComponentsInChildren<SavedGame>(true))
            engine::Destroy(&row->gameObject());
    // AddRow appends to this cache, so without the clear the handles of the destroyed rows would
    // stay in front of the new ones.
    saveCache.clear();
    selectedSave.Reset();
    LoadSaves();
    // The deleted file may have been the last save, so Continue has to be decided again from the
    // new fi.
    InitializeContinue();
}

// Lasts only while the event system's current object is not a row; otherwise the next update()
// selects that row again.
void LoadManager::Deselect() {
    selectedSave.Reset();
}

void LoadManager::Quit() {
    engine::Runtime::Current().Quit();
}

// ---- the list -------------------------------------------------------------------------------

void LoadManager::LoadSaves() {
    filepath = JsonManager::folderPath;
    di = filepath;
    fi.clear();
    // Without a folder the list ends here, with fi already emptied of earlier names.
    if (filepath.empty() || !engine::Files::DirectoryExists(filepath)) return;
    auto files = engine::Files::ListFiles(filepath);
    if (files)
        for (const auto& name : files.Value())
            if (SaveGameHandler::SlotNumber(name)) fi.push_back(name);
    // Listed by slot number, so the newest save ends on top.
    std::sort(fi.begin(), fi.end(), [](const std::string& a, const std::string& b) {
        // Both dereferences rely on the filter above, which lets only names with a slot number
        // into fi. Comparing numbers puts Save2.sav before Save12.sav; comparing text would swap
        // them.
        return *SaveGameHandler::SlotNumber(a) < *SaveGameHandler::SlotNumber(b);
    });
    if (auto* empty = EmptyText.Get()) empty->gameObject().SetActive(fi.empty());
    for (const auto& file : fi)
        AddRow(file);
    // Positions are set once all rows are in, since each new row goes to the top and pushes the
    // others down.
    StackRows();
}

void LoadManager::StackRows() {
    // The rows stand one under the other in their order under the content, the first on top.
    auto* content = SavedGameContent.Get();
    if (!content) return;
    float y = 0;
    for (int i = 0; i < content->transform().ChildCount(); ++i) {
        engine::GameObject& row = content->transform().GetChild(i)->gameObject();
        auto* rect = row.GetComponent<engine::RectTransform>();
        // Rows destroyed by Delete can still be children of the content at this point; counting
        // them would leave gaps above or between the new rows.
        if (row.IsDestroyPending() || !rect) continue;
        rect->SetAnchoredPosition({0, y});
        // Offsets run downwards: rows 40 high with the gap of 10 stand at 0, -50 and -100.
        y -= rect->sizeDelta.y + rowGap;
    }
}

void LoadManager::AddRow(const std::string& file) {
    auto* content = SavedGameContent.Get();
    auto* rowTemplate = SavedGameTemplate.Get();
    if (!content || !rowTemplate) return;
    // A file that cannot be read gives no row; the store forgets what it read before, so no
    // row shows another file's scene and date.
    if (auto read = JsonManager::DeserializeData(file); !read) {
        engine::Log::Error("[LoadManager] the save " + file + " could not be read: " + read.Error());
        return;
    }
    // Json() takes no file name and answers for the file read just before, so it has to follow
    // DeserializeData directly.
    auto tree = JsonManager::Json();
    if (!tree || !tree.Value().is_object()) {
        engine::Log::Error("[LoadManager] the save " + file + " holds no save");
        return;
    }
    const auto* scene = SaveValues::Member(tree.Value(), "scene");
    const auto* date = SaveValues::Member(tree.Value(), "dateTime");
    // Checked before the row is created, so a file without both strings leaves no half-filled row
    // behind.
    if (!scene || !scene->is_string() || !date || !date->is_string()) {
        engine::Log::Error("[LoadManager] the save " + file + " has no scene or date");
        return;
    }
    engine::GameObject* row = engine::Instantiate(*rowTemplate, &content->transform());
    if (!row) return;
    row->transform().SetLocalScale({1, 1, 1});
    // Files arrive in ascending slot order and each goes first, so slots 0, 1, 2 end as 2, 1, 0
    // from the top.
    row->transform().SetAsFirstSibling();
    if (auto* saved = row->GetComponent<SavedGame>())
        saved->SetSavedGame(file, scene->get<std::string>(), date->get<std::string>());
    saveCache.emplace_back(row);
}

// Starts from "no save" because Delete calls it again. A last save found in fi sets isSaveGame;
// one that exists only in the game data folder enables the button but leaves isSaveGame false,
// which sends Continue down its state 2 path.
void LoadManager::InitializeContinue() {
    isSaveGame = false;
    lastSave.clear();
    bool canContinue = false;
    if (Prefs::Exist(Prefs::LOAD_SAVE_NAME)) {
        lastSave = Prefs::Game_SaveName();
        if (!lastSave.empty() && std::find(fi.begin(), fi.end(), lastSave) != fi.end()) {
            isSaveGame = true;
            canContinue = true;
        } else if (!lastSave.empty()) {
            auto path =
                engine::Files::ResolveInside(JsonManager::GetFilePath(FilePath::GameDataPath), lastSave);
            canContinue = path && engine::Files::Exists(path.Value());
        }
    }
    SetInteractable(continueButton, canContinue);
}

// Without an event system the selection stays as it was. A current object that is not a row also
// keeps it, because pressing Load or Delete makes that button the current object; only having no
// current object clears it.
void LoadManager::update() {
    if (auto* es = engine::EventSystem::Current()) {
        engine::GameObject* current = es->CurrentSelectedGameObject();
        if (!current)
            selectedSave.Reset();
        else if (current->GetComponent<SavedGame>())
            SelectSave(*current);
    }
    bool selected = static_cast<bool>(selectedSave);
    SetInteractable(loadButton, selected);
    SetInteractable(deleteButton, selected);
}

void LoadManager::SelectSave(engine::GameObject& row) {
    selectedSave = row.GetComponent<SavedGame>();
}

void LoadManager::SetInteractable(engine::Handle<engine::Button>& button, bool on) {
    if (auto* b = button.Get()) b->SetInteractable(on);
}
