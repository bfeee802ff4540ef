/*
 * Runs the last gate from one stored flag, which Solved checks both when the gate wakes and when
 * InIt is called. If the flag is not 1, InIt leaves through OutworldPuzzle::LeaveFor and then asks
 * for the ad.
 */
#include "world/outworld_puzzle_4.h"

#include "engine/core/reflect.h"
#include "engine/storage/stored_settings.h"
#include "flow/ads_manager.h"
#include "world/outworld_puzzle.h"
#include "world/puzzle_complete_manager.h"

VREX_REFLECT(OutworldPuzzle_4) {
    t.Base<engine::Behaviour>();
    t.Field("emmissionObj", &OutworldPuzzle_4::emmissionObj);
    t.Field("OnPuzzleSolve", &OutworldPuzzle_4::OnPuzzleSolve);
    t.Method("InIt", &OutworldPuzzle_4::InIt);
}

void OutworldPuzzle_4::Awake() {
    PuzzleCompleteManager::ChangeEmmission(emmissionObj, false);
    Solved();
}

// Lights the gate and raises OnPuzzleSolve when the final scene is solved.
bool OutworldPuzzle_4::Solved() {
    if (engine::StoredSettings::GetInt("outworldpuzzleSolved_4", 0) != 1) return false;
    PuzzleCompleteManager::ChangeEmmission(emmissionObj, true);
    // Raised on each successful check, at Awake and again at a later InIt, so listeners must bear
    // repeats.
    OnPuzzleSolve.Invoke();
    return true;
}

void OutworldPuzzle_4::InIt() {
    if (Solved()) return;
    OutworldPuzzle::LeaveFor(*this);
    if (AdsManager* ads = AdsManager::Instance()) {
        ads->ShowAds(false);
        AdsManager::LogEvent("out_world_start_last");
    }
}
