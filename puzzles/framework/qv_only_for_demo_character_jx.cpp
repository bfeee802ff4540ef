/*
 * Switches the game's player, panels, hand and reticule over when a puzzle is entered or left. The
 * methods come in activate and deactivate pairs that return true on every path, so a step with
 * nothing to do still reports success. The character pair works through the game manager or the
 * Player object, while the hand and reticule pairs look at the global puzzle manager and the
 * interaction type of its current puzzle. Missing objects are skipped.
 */
#include "puzzles/framework/qv_only_for_demo_character_jx.h"

#include "engine/animation/animator.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "framework/constants.h"
#include "framework/vrex_game_manager.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"
#include "puzzles/framework/qv_various_methods_jx.h"

using H = Qv_OnlyForDemoCharacter_Jx;

VREX_REFLECT(Qv_OnlyForDemoCharacter_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("isdeactivatePlayer", &H::isdeactivatePlayer);
    t.Field("VR_Hand", &H::VR_Hand);
    t.Field("Player", &H::Player);
    t.Field("btn", &H::btn);
    t.Field("fade", &H::fade);
    t.Method("bool_DeactivateCharacter", &H::bool_DeactivateCharacter);
    t.Method("bool_ActivateCharacter", &H::bool_ActivateCharacter);
    t.Method("bool_ActivateHand", &H::bool_ActivateHand);
    t.Method("bool_DeactivateHand", &H::bool_DeactivateHand);
    t.Method("bool_ActivateReticule", &H::bool_ActivateReticule);
    t.Method("bool_DeactivateReticule", &H::bool_DeactivateReticule);
}

namespace {
Vrex_GameManager* GameManager() {
    // A scene may carry the kit without the game's manager; that is no error here.
    if (Vrex_GameManager::IsInitialized()) return Vrex_GameManager::Instance();
    return engine::FindObjectOfType<Vrex_GameManager>();
}
void SetActive(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}
} // namespace

// Without a game manager there are no panels to reach, and the rest of the enter or leave still
// runs.
void H::ShowGamePanels(bool show) {
    Vrex_GameManager* gm = GameManager();
    if (!gm) return;
    SetActive(gm->GameplayButtonsPanel, show);
    SetActive(gm->ElementController, show);
    SetActive(gm->MainGamePanel, show);
}

void H::RestartFade() {
    if (engine::Animator* a = fade.Get()) a->gameObject().Restart();
}

bool H::bool_DeactivateCharacter() {
    Vrex_GameManager* gm = GameManager();
    // isdeactivatePlayer must have the same value on entering and on leaving, since each branch of
    // bool_ActivateCharacter undoes only its own counterpart here.
    if (isdeactivatePlayer) {
        RestartFade();
        Constants::isPlayerInSafeZone = true;
        SetActive(Player, false);
    } else {
        // The game's own lock takes the controls, the look and the use key away together.
        if (gm) gm->LockPlayerControls(false, false, true, 0, false, false, 0);
        Constants::isPlayerInSafeZone = true;
    }
    ShowGamePanels(false);
    SetActive(btn, true);
    return true;
}

bool H::bool_ActivateCharacter() {
    Vrex_GameManager* gm = GameManager();
    ShowGamePanels(true);
    SetActive(btn, false);
    if (isdeactivatePlayer) {
        RestartFade();
        Constants::isPlayerInSafeZone = false;
        SetActive(Player, true);
    } else {
        if (gm) gm->LockPlayerControls(true, true, false, 0, false, false, 0);
        Constants::isPlayerInSafeZone = false;
    }
    return true;
}

// The renderer is looked up by object name on first use and kept in VR_Hand; while the look-up
// fails, each call tries again.
engine::Renderer* H::FindHand() {
    if (!VR_Hand)
        if (engine::GameObject* hand = Qv_VariousMethods_Jx::SceneObject("VR_Hand"))
            VR_Hand = hand->GetComponent<engine::Renderer>();
    return VR_Hand.Get();
}

bool H::bool_ActivateHand() {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    Qv_PuzzleDetector_Jx* puzzle = manager ? manager->currentPuzzleWithNoFocus.Get() : nullptr;
    // Types 1 and 2 use the hand; for other types, or with no current puzzle, it is left as it
    // was. Past this line manager can't be null, because a null manager gives a null puzzle.
    if (!puzzle || (puzzle->puzlleIntearctionType != 1 && puzzle->puzlleIntearctionType != 2)) return true;
    engine::Renderer* hand = FindHand();
    if (hand) hand->SetEnabled(true);
    // The hand becomes the parent for dragged pieces only if none is set, so a parent chosen in
    // the scene is kept.
    if (!manager->dragAndDropParent && hand) manager->dragAndDropParent = &hand->transform();
    return true;
}

bool H::bool_DeactivateHand() {
    if (engine::Renderer* hand = FindHand()) hand->SetEnabled(false);
    return true;
}

bool H::bool_ActivateReticule() {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    Qv_PuzzleDetector_Jx* puzzle = manager ? manager->currentPuzzleWithNoFocus.Get() : nullptr;
    // Only type 3 lets the puzzle itself decide whether the reticule shows.
    if (puzzle && puzzle->puzlleIntearctionType == 3)
        if (engine::Image* r = manager->FindReticule()) r->gameObject().SetActive(puzzle->b_ReticuleState);
    return true;
}

// Puts the reticule back to the manager's general setting, so with b_Reticule true this step shows
// it rather than hiding it.
bool H::bool_DeactivateReticule() {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    if (manager)
        if (engine::Image* r = manager->FindReticule()) r->gameObject().SetActive(manager->b_Reticule);
    return true;
}
