/*
 * Routes button, slider and dialog events to the objects that carry them out. Targets are looked
 * up by name or type at each event rather than cached, and a missing one makes that step do
 * nothing. Scene buttons go through Load, which starts LoadSceneAsync as a coroutine on this
 * behaviour. Mission and level buttons first record the choice in static state, then start the
 * load.
 */
#include "puzzles/lines/ui_events.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/core/scene.h"
#include "engine/ui/slider.h"
#include "puzzles/lines/awesome_dialog.h"
#include "puzzles/lines/black_area.h"
#include "puzzles/lines/confirm_dialog.h"
#include "puzzles/lines/data_manager.h"
#include "puzzles/lines/game_manager.h"
#include "puzzles/lines/levels_table.h"
#include "puzzles/lines/mission.h"
#include "puzzles/lines/table_level.h"

using engine::GameObject;
using engine::Log;

namespace Weftpath {

// Handlers are registered under their own names as strings, so renaming a method here also changes
// the name that screens bind to. Load and LoadSceneAsync are not registered.
VREX_REFLECT(UIEvents) {
    using U = UIEvents;
    t.Base<engine::Behaviour>();
    t.Method("ChangeMusicLevel", &U::ChangeMusicLevel);
    t.Method("ChangeEffectsLevel", &U::ChangeEffectsLevel);
    t.Method("ShowResetGameConfirmDialog", &U::ShowResetGameConfirmDialog);
    t.Method("ShowExitConfirmDialog", &U::ShowExitConfirmDialog);
    t.Method("ResetGameConfirmDialogEvent", &U::ResetGameConfirmDialogEvent);
    t.Method("ExitConfirmDialogEvent", &U::ExitConfirmDialogEvent);
    t.Method("MissionButtonEvent", &U::MissionButtonEvent);
    t.Method("LevelButtonEvent", &U::LevelButtonEvent);
    t.Method("GameNextButtonEvent", &U::GameNextButtonEvent);
    t.Method("GameBackButtonEvent", &U::GameBackButtonEvent);
    t.Method("GameRefreshButtonEvent", &U::GameRefreshButtonEvent);
    t.Method("AwesomeDialogNextButtonEvent", &U::AwesomeDialogNextButtonEvent);
    t.Method("LoadMainScene", &U::LoadMainScene);
    t.Method("LoadMissionsScene", &U::LoadMissionsScene);
    t.Method("LoadLevelsScene", &U::LoadLevelsScene);
    t.Method("LoadGameScene", &U::LoadGameScene);
    t.Method("LoadHowToPlayScene", &U::LoadHowToPlayScene);
    t.Method("LoadOptionsScene", &U::LoadOptionsScene);
}

namespace {
// Picks a source by its component order on the AudioSources object: 0 is music and 1 is effects,
// so reordering those components swaps the sliders. An index past the end gives null, which
// callers treat as nothing to do.
engine::AudioSource* SourceOfAudioSources(std::size_t which) {
    GameObject* sources = engine::Runtime::Current().Find("AudioSources", true);
    if (!sources) return nullptr;
    auto all = sources->GetComponents<engine::AudioSource>();
    return which < all.size() ? all[which] : nullptr;
}

ConfirmDialog* DialogNamed(std::string_view name) {
    GameObject* o = engine::Runtime::Current().Find(name, true);
    return o ? o->GetComponent<ConfirmDialog>() : nullptr;
}

// Null outside a scene with a GameScene object, which makes the next, back and refresh buttons
// harmless there.
GameManager* Board() {
    GameObject* o = engine::Runtime::Current().Find("GameScene", true);
    return o ? o->GetComponent<GameManager>() : nullptr;
}
} // namespace

// The name is taken by value because the coroutine keeps its parameters across suspensions, while
// a reference could outlive the caller's string.
engine::Routine UIEvents::LoadSceneAsync(std::string sceneName) {
    if (sceneName.empty()) co_return;
    async = engine::SceneManager::LoadSceneAsync(sceneName);
    // Yielding once per frame lets the game keep running during the load; a null operation ends
    // the wait immediately.
    while (async && !async->IsDone())
        co_await engine::WaitForNextFrame();
}

void UIEvents::Load(const std::string& sceneName) {
    StartCoroutine(LoadSceneAsync(sceneName));
}

void UIEvents::ChangeMusicLevel(engine::Slider* slider) {
    if (!slider) return;
    if (engine::AudioSource* music = SourceOfAudioSources(0)) music->volume = slider->Value();
}

void UIEvents::ChangeEffectsLevel(engine::Slider* slider) {
    if (!slider) return;
    if (engine::AudioSource* effects = SourceOfAudioSources(1)) effects->volume = slider->Value();
}

void UIEvents::ShowResetGameConfirmDialog() {
    if (ConfirmDialog* dialog = DialogNamed("ResetGameConfirmDialog")) dialog->Show();
}

void UIEvents::ShowExitConfirmDialog() {
    if (ConfirmDialog* dialog = DialogNamed("ExitConfirmDialog")) dialog->Show();
}

// The button's object name decides the action, so renaming YesButton or NoButton in the scene
// disables its branch. Any non-null button closes the dialog, whatever its name.
void UIEvents::ResetGameConfirmDialogEvent(GameObject* button) {
    if (!button) return;
    if (button->Name() == "YesButton")
        DataManager::ResetData();
    else if (button->Name() == "NoButton")
        Log::Info("Reset Game Confirm Dialog : No button clicked");
    if (ConfirmDialog* dialog = DialogNamed("ResetGameConfirmDialog")) dialog->Hide();
}

void UIEvents::ExitConfirmDialogEvent(GameObject* button) {
    if (!button) return;
    if (button->Name() == "YesButton") {
        Log::Info("Exit Confirm Dialog : Yes button clicked");
        // The code after this call still hides the dialog if Quit returns.
        engine::Runtime::Current().Quit();
    } else if (button->Name() == "NoButton") {
        Log::Info("Exit Confirm Dialog : No button clicked");
    }
    if (ConfirmDialog* dialog = DialogNamed("ExitConfirmDialog")) dialog->Hide();
}

void UIEvents::MissionButtonEvent(GameObject* mission) {
    if (!mission) return Log::Info("Event parameter value is undefined");
    // The mission is recorded before the load is started, so the choice is already in place when
    // the Levels scene comes up.
    Mission::Want(mission->GetComponent<Mission>());
    Load("Levels");
}

void UIEvents::LevelButtonEvent(GameObject* level) {
    if (!level) return Log::Info("Event parameter value is undefined");
    TableLevel* entry = level->GetComponent<TableLevel>();
    // An object without a TableLevel clears wantedLevel but leaves currentLevelID as it was, and
    // the Game scene is loaded either way.
    TableLevel::wantedLevel = entry;
    if (entry) LevelsTable::currentLevelID = entry->ID;
    Load("Game");
}

void UIEvents::GameNextButtonEvent() {
    if (GameManager* board = Board()) board->NextLevel();
}

void UIEvents::GameBackButtonEvent() {
    if (GameManager* board = Board()) board->PreviousLevel();
}

void UIEvents::GameRefreshButtonEvent() {
    if (GameManager* board = Board()) board->RefreshGrid();
}

void UIEvents::AwesomeDialogNextButtonEvent() {
    // Level IDs count from 1, so the ID equals the table size on the last level: with 12 levels,
    // 12 goes back to the level list while 11 carries on to the next board.
    if (LevelsTable::currentLevelID == static_cast<int>(LevelsTable::tableLevels.size()))
        return Load("Levels");
    // The overlay and the dialog are put away before the board advances, because this path stays
    // in the current scene.
    BlackArea::Hide();
    if (AwesomeDialog* dialog = engine::FindObjectOfType<AwesomeDialog>()) dialog->Hide();
    if (GameManager* board = Board()) board->NextLevel();
}

void UIEvents::LoadMainScene() {
    Load("Main");
}
void UIEvents::LoadMissionsScene() {
    Load("Missions");
}
void UIEvents::LoadLevelsScene() {
    Load("Levels");
}
void UIEvents::LoadGameScene() {
    Load("Game");
}
void UIEvents::LoadHowToPlayScene() {
    Load("HowToPlay");
}
void UIEvents::LoadOptionsScene() {
    Load("Options");
}

} // namespace Weftpath
