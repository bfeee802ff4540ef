/*
 * On a key press, or a direct call to UpdatePuzzleAccess, makes an object visible and then has the
 * puzzle's condition checked again. Either handle may be empty; its step is then skipped.
 */
#include "puzzles/framework/qv_update_puzzle_access.h"

#include "engine/core/reflect.h"
#include "engine/input/input.h"
#include "engine/render/renderer.h"
#include "puzzles/framework/canvas_d_jx.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"

using U = Qv_UpdatePuzzleAccess;

VREX_REFLECT(Qv_UpdatePuzzleAccess) {
    t.Base<engine::Behaviour>();
    t.Field("_condition", &U::_condition);
    t.Field("ObjectToActivate", &U::ObjectToActivate);
    t.Method("UpdatePuzzleAccess", &U::UpdatePuzzleAccess);
}

void U::Update() {
    if (CanvasD_Jx::DeveloperAidsOn() && engine::Input::GetKeyDown(engine::KeyCode::Y)) UpdatePuzzleAccess();
}

void U::UpdatePuzzleAccess() {
    if (engine::GameObject* object = ObjectToActivate.Get()) {
        // An object with a renderer has only that enabled, and its active state is left alone.
        if (auto* renderer = object->GetComponent<engine::Renderer>())
            renderer->SetEnabled(true);
        else
            object->SetActive(true);
    }
    if (conditionsToAccessThePuzzle_Jx* condition = _condition.Get()) condition->checkAccessAllowed();
}
