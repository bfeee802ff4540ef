/*
 * Shows on a button whether a puzzle is solved and opens the shared search panel on a click. The
 * solved state is not kept here: Solved reads it from the stored settings at each call, so Update
 * picks up a change on the next frame. Start wires the button to Search, which fills and opens the
 * panel through the game manager.
 */
#include "world/search_puzzle.h"

#include "engine/core/reflect.h"
#include "engine/render/sprite.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/vrex_game_manager.h"
#include "world/game_manager_hud.h"
#include "world/puzzle_complete_manager.h"

VREX_REFLECT(SearchPuzzle) {
    t.Base<engine::Behaviour>();
    t.Field("PuzzleIndex", &SearchPuzzle::PuzzleIndex);
    t.Field("Bdesc", &SearchPuzzle::Bdesc);
    t.Field("Adesc", &SearchPuzzle::Adesc);
    t.Field("_searchIcon", &SearchPuzzle::_searchIcon);
    t.Field("_solveIcon", &SearchPuzzle::_solveIcon);
    t.Method("Search", &SearchPuzzle::Search);
}

bool SearchPuzzle::Solved() const {
    // A puzzle with no stored value reads as 0, so it counts as unsolved; only exactly 1 means
    // solved.
    return engine::StoredSettings::GetInt(PuzzleCompleteManager::PuzzleKey(PuzzleIndex), 0) == 1;
}

engine::Image* SearchPuzzle::ButtonImage() const {
    return GetComponent<engine::Image>();
}

void SearchPuzzle::Start() {
    if (auto* button = GetComponent<engine::Button>()) {
        // The listener holds a handle instead of the bare pointer, so a click after this component
        // is gone does nothing.
        engine::Handle<SearchPuzzle> self(this);
        button->onClick.AddListener([self] {
            if (SearchPuzzle* s = self.Get()) s->Search();
        });
    } else {
        engine::Log::Error("SearchPuzzle '" + gameObject().Name() + "': there is no Button to click");
    }
    if (WindowBreakHelp()) engine::Log::Info("In here for window break help, add listener");
    if (Solved()) {
        if (engine::Image* image = ButtonImage()) image->SetEnabled(false);
        if (WindowBreakHelp()) engine::Log::Info("In here for window break help, text changed");
    } else if (WindowBreakHelp()) {
        engine::Log::Info("puzzle index 11111 is true, not setting up before text");
    }
}

void SearchPuzzle::Update() {
    if (engine::Image* image = ButtonImage()) image->sprite = Solved() ? _solveIcon.Get() : _searchIcon.Get();
}

void SearchPuzzle::Search() {
    engine::Image* image = ButtonImage();
    if (Solved()) {
        // A solved puzzle hides its icon and leaves the panel's text alone; only an unsolved one
        // writes Bdesc.
        if (image) image->SetEnabled(false);
        if (WindowBreakHelp()) engine::Log::Info("In here for window break help, AFTER TEXT");
    } else {
        if (image) image->sprite = _searchIcon.Get();
        if (Vrex_GameManager* gm = GameManagerHud::Manager())
            if (engine::Text* t = gm->searchPanelText.Get()) t->SetText(Bdesc);
        if (WindowBreakHelp()) engine::Log::Info("In here for window break help, BEFORE TEXT");
    }
    // The panel opens in both cases, and the element controller is switched off with it.
    if (Vrex_GameManager* gm = GameManagerHud::Manager()) {
        GameManagerHud::SetActive(gm->searchPanel.Get(), true);
        GameManagerHud::SetActive(gm->ElementController.Get(), false);
    }
}
