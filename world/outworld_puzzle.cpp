/*
 * Runs a gate whose state comes from the stored flag under Key. Awake darkens the wiring and calls
 * Init, which puts the gate into its solved state when the flag is 1 and otherwise changes
 * nothing. Try is the way out: it records the departure, starts the scene load through LeaveFor
 * and then asks for the ad.
 */
#include "world/outworld_puzzle.h"

#include "engine/core/reflect.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/storage/stored_settings.h"
#include "engine/ui/hud_navigation_element.h"
#include "flow/act_manager.h"
#include "flow/ads_manager.h"
#include "flow/load_scene.h"
#include "framework/vrex_game_manager.h"
#include "world/game_manager_hud.h"
#include "world/puzzle_complete_manager.h"

VREX_REFLECT(OutworldPuzzle) {
    t.Base<engine::Behaviour>();
    t.Field("puzzleIndex", &OutworldPuzzle::puzzleIndex);
    t.Field("Key", &OutworldPuzzle::Key);
    t.Field("connectedPuzzle", &OutworldPuzzle::connectedPuzzle);
    t.Field("mainObj", &OutworldPuzzle::mainObj);
    t.Field("hintObj1", &OutworldPuzzle::hintObj1);
    t.Field("hintObj2", &OutworldPuzzle::hintObj2);
    t.Field("connectedWire", &OutworldPuzzle::connectedWire);
    t.Method("Init", &OutworldPuzzle::Init);
    t.Method("Try", &OutworldPuzzle::Try);
}

namespace {
void SetActive(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}
} // namespace

// The wiring goes dark first, because Init lights it again for a solved gate but does not darken
// it for an unsolved one.
void OutworldPuzzle::Awake() {
    PuzzleCompleteManager::ChangeEmmission(connectedWire, false);
    Init();
}

void OutworldPuzzle::Init() {
    if (engine::StoredSettings::GetInt(Key, 0) != 1) return;
    PuzzleCompleteManager::ChangeEmmission(connectedWire, true);
    if (engine::Collider* next = connectedPuzzle.Get()) next->SetEnabled(true);
    SetActive(mainObj, true);
    // Passes the result on under the house's own numbering: puzzleIndex 3 stores "Puzzle3" = 1.
    engine::StoredSettings::SetInt(PuzzleCompleteManager::PuzzleKey(puzzleIndex), 1);
    SetActive(hintObj1, false);
    SetActive(hintObj2, true);
    // The gate loses its look and its box collider, but its object stays active.
    if (auto* look = GetComponent<engine::MeshRenderer>()) look->SetEnabled(false);
    if (auto* box = GetComponent<engine::BoxCollider>()) box->SetEnabled(false);
    // GetChild is reached only with at least one child, and that child is hidden only if it
    // carries a HUD marker.
    if (engine::Transform* first = transform().ChildCount() > 0 ? transform().GetChild(0) : nullptr)
        if (first->gameObject().GetComponent<engine::HUDNavigationElement>())
            first->gameObject().SetActive(false);
}

void OutworldPuzzle::Try() {
    engine::StoredSettings::SetInt("IsPlayerEnterLab", 1);
    // Both marks are set before LeaveFor, so they are in place by the time the load coroutine
    // starts.
    ActManager::isOuterPuzzle = true;
    LeaveFor(*this);
    // Without an ads manager the ad and the log event are skipped, while the load already started
    // goes on.
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowAds(false);
        AdsManager::LogEvent("out_world_start_" + Key);
    }
}

// Static and given the gate as a parameter, so that OutworldPuzzle_4 can leave the same way. A
// missing game manager just leaves the HUD as it is; a missing LoadScene is logged and no load
// starts.
void OutworldPuzzle::LeaveFor(engine::Behaviour& gate) {
    if (Vrex_GameManager* gm = GameManagerHud::Manager()) {
        SetActive(gm->GameplayButtonsPanel, false);
        SetActive(gm->ElementController, false);
    }
    if (auto* load = gate.GetComponent<LoadScene>())
        load->StartCoroutine(load->Wait());
    else
        engine::Log::Error("'" + gate.gameObject().Name() +
                           "' has no LoadScene to take the player to its scene");
}
