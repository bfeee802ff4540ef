/*
 * Polls a renderer each frame and turns a puzzle on or off with it. Update calls ImageFound once,
 * on the first enabled frame, and ImageLost on every disabled frame, where the lost time adds up
 * until it reaches the timer. Both switch the shown object and the access flags on the detector's
 * parent, so the detector must sit directly below the object that holds the access conditions.
 */
#include "puzzles/framework/ar_puzzle.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/render/renderer.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"

#include <cmath>

VREX_REFLECT(AR_Puzzle) {
    t.Base<engine::Behaviour>();
    t.Field("timer", &AR_Puzzle::timer);
    t.Field("currentTimer", &AR_Puzzle::currentTimer);
    t.Field("refObjectState", &AR_Puzzle::refObjectState);
    t.Field("refObjectChecked", &AR_Puzzle::refObjectChecked);
    t.Field("refObjectToActivate", &AR_Puzzle::refObjectToActivate);
    t.Field("qV_PuzzleDetector", &AR_Puzzle::qV_PuzzleDetector);
    t.Field("b_PuzzleIsActivated", &AR_Puzzle::b_PuzzleIsActivated);
}

namespace {
// Gives null for a missing detector, a detector without a parent or a parent without the
// component, so callers need just one check.
conditionsToAccessThePuzzle_Jx* AccessOf(Qv_PuzzleDetector_Jx* detector) {
    engine::Transform* parent = detector ? detector->transform().Parent() : nullptr;
    return parent ? parent->gameObject().GetComponent<conditionsToAccessThePuzzle_Jx>() : nullptr;
}
void SetActive(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}
} // namespace

void AR_Puzzle::Update() {
    engine::GameObject* checked = refObjectChecked.Get();
    engine::Renderer* seen = checked ? checked->GetComponent<engine::Renderer>() : nullptr;
    if (!seen) return;
    if (seen->Enabled()) {
        if (!refObjectState) ImageFound();
    } else {
        ImageLost();
    }
}

void AR_Puzzle::ImageFound() {
    refObjectState = true;
    SetActive(refObjectToActivate, true);
    currentTimer = 0;
    Qv_PuzzleDetector_Jx* detector = qV_PuzzleDetector.Get();
    // Written even when the detector is null, so that no earlier puzzle stays current; the early
    // return has to come after it.
    if (Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get())
        manager->currentPuzzleWithNoFocus = detector;
    if (!detector) return;
    b_PuzzleIsActivated = true;
    if (conditionsToAccessThePuzzle_Jx* access = AccessOf(detector)) {
        access->b_PuzzleIsActivated = true;
        access->b_PuzzleStateButtons = true;
    }
    engine::Log::Info("Activate the puzzle");
}

void AR_Puzzle::ImageLost() {
    const float step = engine::Time::DeltaTime();
    // Moves towards the timer by one frame's time and lands on it exactly, which lets the next
    // line compare floats with !=. With a timer of 0.1 and steps of 0.02, a value near 0.08 snaps
    // to 0.1 instead of passing it.
    currentTimer = std::fabs(timer - currentTimer) <= step
                       ? timer
                       : currentTimer + (timer > currentTimer ? step : -step);
    if (currentTimer != timer) return;
    refObjectState = false;
    SetActive(refObjectToActivate, false);
    currentTimer = 0;
    Qv_PuzzleDetector_Jx* detector = qV_PuzzleDetector.Get();
    conditionsToAccessThePuzzle_Jx* access = AccessOf(detector);
    // While the image stays unseen the count keeps restarting, so this point is reached again and
    // again; only the first pass finds the access still on.
    if (!access || !access->b_PuzzleIsActivated) return;
    b_PuzzleIsActivated = false;
    access->b_PuzzleIsActivated = false;
    access->b_PuzzleStateButtons = false;
    engine::Log::Info("Deactivate");
}
