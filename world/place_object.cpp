/*
 * Switches a socket's glow, its puzzle's box collider and the stored puzzle flag together, on in
 * Active and off in Deactivate.
 */
#include "world/place_object.h"

#include "engine/core/reflect.h"
#include "engine/physics/box_collider.h"
#include "engine/storage/stored_settings.h"
#include "world/puzzle_complete_manager.h"

VREX_REFLECT(PlaceObject) {
    t.Base<engine::Behaviour>();
    t.Field("puzzleIndex", &PlaceObject::puzzleIndex);
    t.Field("emmissionObj", &PlaceObject::emmissionObj);
    t.Field("puzzleObj", &PlaceObject::puzzleObj);
    t.Method("Active", &PlaceObject::Active);
    t.Method("Deactivate", &PlaceObject::Deactivate);
}

// Starts dark without reading the stored flag; the collider is left as the scene set it.
void PlaceObject::Awake() {
    PuzzleCompleteManager::ChangeEmmission(emmissionObj, false);
}

void PlaceObject::Active() {
    PuzzleCompleteManager::ChangeEmmission(emmissionObj, true);
    SwitchPuzzle(true);
    // This is the same "Puzzle" + index key that PuzzleCompleteManager and OutworldPuzzle write,
    // so an index shared with them shares the flag.
    engine::StoredSettings::SetInt(PuzzleCompleteManager::PuzzleKey(puzzleIndex), 1);
}

void PlaceObject::Deactivate() {
    PuzzleCompleteManager::ChangeEmmission(emmissionObj, false);
    SwitchPuzzle(false);
    engine::StoredSettings::SetInt(PuzzleCompleteManager::PuzzleKey(puzzleIndex), 0);
}

// An empty puzzleObj and one without a BoxCollider end in the same error; the callers still change
// the glow and the flag.
void PlaceObject::SwitchPuzzle(bool on) {
    engine::GameObject* obj = puzzleObj.Get();
    auto* box = obj ? obj->GetComponent<engine::BoxCollider>() : nullptr;
    if (box)
        box->SetEnabled(on);
    else
        engine::Log::Error("PlaceObject '" + gameObject().Name() + "': puzzleObj has no BoxCollider");
}
