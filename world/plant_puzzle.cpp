/*
 * Kills the plant and, once three stored cell flags are set, opens the puzzles that depend on it.
 * Try starts PlantRoutine, which plays the cut-scene or skips it according to the flag under key;
 * both ways end in KillPlant and the same check of the three cells. EnableOtherPuzzle switches the
 * colliders, hints and glow together.
 */
#include "world/plant_puzzle.h"

#include "engine/animation/animator.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"
#include "engine/storage/stored_settings.h"
#include "flow/objective_manager.h"
#include "world/puzzle_complete_manager.h"

VREX_REFLECT(PlantPuzzle) {
    t.Base<engine::Behaviour>();
    t.Field("key", &PlantPuzzle::key);
    t.Field("particle", &PlantPuzzle::particle);
    t.Field("CutScene", &PlantPuzzle::CutScene);
    t.Field("redCell", &PlantPuzzle::redCell);
    t.Field("plant", &PlantPuzzle::plant);
    t.Field("puzzleToEnable", &PlantPuzzle::puzzleToEnable);
    t.Field("mesh", &PlantPuzzle::mesh);
    t.Field("hintObj", &PlantPuzzle::hintObj);
    t.Method("Try", &PlantPuzzle::Try);
    t.Method("EnableOtherPuzzle", &PlantPuzzle::EnableOtherPuzzle);
    t.Routine("PlantRoutine", &PlantPuzzle::PlantRoutine);
}

namespace {
void SetActive(const engine::Handle<engine::GameObject>& o, bool on) {
    if (engine::GameObject* g = o.Get()) g->SetActive(on);
}
bool Done(const char* key) {
    return engine::StoredSettings::GetInt(key, 0) == 1;
}
} // namespace

void PlantPuzzle::Awake() {
    // Closes the dependent puzzles at every wake; PlantRoutine has to run again to open them, even
    // when the flags are already stored.
    EnableOtherPuzzle(false);
}

void PlantPuzzle::Try() {
    StartCoroutine(PlantRoutine());
}

engine::Routine PlantPuzzle::PlantRoutine() {
    if (engine::StoredSettings::GetInt(key, 0) == 0) {
        // Stored before the ten-second wait, so leaving midway still counts as done, and a second
        // Try during the wait takes the short branch and ends the cut-scene at once.
        engine::StoredSettings::SetInt(key, 1);
        SetActive(particle, true);
        SetActive(CutScene, true);
        if (engine::Animator* cell = redCell.Get()) cell->SetEnabled(true);
        co_await engine::WaitForSeconds(10);
        KillPlant();
    } else {
        SetActive(particle, false);
        SetActive(CutScene, false);
        KillPlant();
    }
    SetActive(particle, false);
    // Checked after both branches, so the run that finds the third flag set opens the puzzles,
    // whichever cell was finished last.
    if (Done("small Green cell 1") && Done("small red cell 2") && Done("small red cell 1"))
        EnableOtherPuzzle(true);
}

void PlantPuzzle::KillPlant() {
    // Hides the cell's whole object, not just its animator.
    if (engine::Animator* cell = redCell.Get()) cell->gameObject().SetActive(false);
    if (engine::Animator* p = plant.Get()) p->SetBool("isDead", true);
}

void PlantPuzzle::EnableOtherPuzzle(bool isActive) {
    for (const auto& c : puzzleToEnable)
        if (engine::Collider* collider = c.Get()) collider->SetEnabled(isActive);
    for (const auto& o : hintObj)
        SetActive(o, isActive);
    PuzzleCompleteManager::ChangeEmmission(mesh, isActive);
    // Closing stops here, so the call from Awake does not touch the objectives.
    if (!isActive) return;
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    // Uses the singleton when it is ready and otherwise searches the scene; if neither gives a
    // manager, the puzzles still open but no objective is completed.
    ObjectiveManager* objectives = ObjectiveManager::IsInitialized() ? ObjectiveManager::Instance()
                                   : rt ? rt->FindObjectOfType<ObjectiveManager>()
                                        : nullptr;
    if (objectives) objectives->CompleteObjective(1, true, true);
}
