/*
 * Turns what the hand touches into selection handles and colour feedback. While the current puzzle
 * without focus uses interaction type 2, each frame's sphere overlap is sorted by tag into piece,
 * slot and state button, and latches make each feedback list run on a change instead of on each
 * frame. The lists call methods by their reflected names, among them the colour setters here,
 * which write to the renderer cached in Start. For ray interaction the puzzle code calls the list
 * runners and the ray sizing itself.
 */
#include "puzzles/framework/qv_drag_and_drop_parent_jx.h"

#include "engine/core/reflect.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "puzzles/framework/conditions_to_access_the_puzzle_jx.h"
#include "puzzles/framework/datas_window_ready_to_use_jx.h"
#include "puzzles/framework/qv_check_tag_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"

#include <glm/gtx/norm.hpp>

using H = Qv_DragAndDropParent_Jx;

// Scene data names these methods as strings in its feedback lists, so renaming one here breaks the
// entries that use the old name. The touch flags and run-once latches are left out because they
// are working state.
VREX_REFLECT(Qv_DragAndDropParent_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("SeeInspector", &H::SeeInspector);
    t.Field("color_01", &H::color_01);
    t.Field("color_02", &H::color_02);
    t.Field("color_03", &H::color_03);
    t.Field("SelectedObjectAxis", &H::SelectedObjectAxis);
    t.Field("SelectedObjectLogicOrGear", &H::SelectedObjectLogicOrGear);
    t.Field("SelectedObjectPuzzleState", &H::SelectedObjectPuzzleState);
    t.Field("b_ObjSelected", &H::b_ObjSelected);
    t.Field("sphereRaySize", &H::sphereRaySize);
    t.Field("raycastDistance", &H::raycastDistance);
    t.Field("methodsListCanGrabLogicOrGear", &H::methodsListCanGrabLogicOrGear);
    t.Field("methodsListLogicOrGearSelected", &H::methodsListLogicOrGearSelected);
    t.Field("methodsListLogicOrGearNoSelection", &H::methodsListLogicOrGearNoSelection);
    t.Field("methodsListCanGrabLogicOrGearModeRaycast", &H::methodsListCanGrabLogicOrGearModeRaycast);
    t.Field("methodsListLogicOrGearSelectedModeRaycast", &H::methodsListLogicOrGearSelectedModeRaycast);
    t.Field("methodsListLogicOrGearNoSelectionModeRaycast", &H::methodsListLogicOrGearNoSelectionModeRaycast);
    t.Field("methodsLineModeRaycast", &H::methodsLineModeRaycast);
    t.Field("methodsLineModeRaycastReset", &H::methodsLineModeRaycastReset);
    t.Method("Qv_CanGrabLogicOrGearMethods", &H::Qv_CanGrabLogicOrGearMethods);
    t.Method("Qv_LogicOrGearSelectedMethods", &H::Qv_LogicOrGearSelectedMethods);
    t.Method("Qv_LogicOrGearNoSelectionMethods", &H::Qv_LogicOrGearNoSelectionMethods);
    t.Method("Qv_methodsLineModeRaycast", &H::Qv_methodsLineModeRaycast);
    t.Method("Qv_methodsLineModeRaycastReset", &H::Qv_methodsLineModeRaycastReset);
    t.Method("Qv_CanGrabLogicOrGear", &H::Qv_CanGrabLogicOrGear);
    t.Method("Qv_LogicOrGearSelected", &H::Qv_LogicOrGearSelected);
    t.Method("Qv_LogicOrGearNoSelection", &H::Qv_LogicOrGearNoSelection);
    t.Method("Qv_LineRaycast", &H::Qv_LineRaycast);
    t.Method("Qv_InitFakeRay", &H::Qv_InitFakeRay);
}

void H::Start() {
    rend = GetComponent<engine::Renderer>();
}

void H::Update() {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    Qv_PuzzleDetector_Jx* current = manager ? manager->currentPuzzleWithNoFocus.Get() : nullptr;
    // Type 2 is selection by touch. With another type, or with no current puzzle, the sphere is
    // not cast and the selection handles keep their last values.
    if (current && current->puzlleIntearctionType == 2) CheckTriggerInterac();
}

void H::CheckTriggerInterac() {
    Qv_GlobalPuzzleManager_Jx* manager = Qv_GlobalPuzzleManager_Jx::instance.Get();
    Qv_PuzzleDetector_Jx* current = manager ? manager->currentPuzzleWithNoFocus.Get() : nullptr;
    datasWindowReadyToUse_Jx* data = manager ? manager->_dataGlobal.Get() : nullptr;
    std::vector<engine::Collider*> hits =
        engine::Physics::OverlapSphere(transform().Position(), sphereRaySize, engine::Physics::AllLayers);
    // The flags start each pass at false and the handles are kept until after the loop, where a
    // flag still false resets its handle.
    b_SelectedObjectLogicOrGear = b_SelectedObjectAxis = b_SelectedPuzzleStateObject = false;
    const bool solved = current && current->b_PuzzleIsSolved;
    for (engine::Collider* c : hits) {
        auto* tag = c ? c->gameObject().GetComponent<Qv_CheckTag_Jx>() : nullptr;
        // A solved puzzle skips its hits, so the pass ends as if the hand touched nothing and the
        // handles are reset.
        if (!tag || solved) continue;
        engine::Transform& t = c->transform();
        if (tag->_Tag == "PuzzleObject") {
            engine::Transform* parent = t.Parent();
            const int layer = c->gameObject().Layer();
            // Finds the transform to carry, which may not be the one that was hit. A collider with
            // its own rigidbody on the drag layer is the piece; otherwise a parent with a
            // rigidbody is; otherwise a collider on the puzzle layer stands for itself. With
            // several pieces in the sphere, the later hit replaces the earlier.
            if (c->gameObject().GetComponent<engine::Rigidbody>() && data &&
                layer == data->currentLayerPuzzleDragAndDrop)
                SelectedObjectLogicOrGear = &t;
            else if (parent && parent->gameObject().GetComponent<engine::Rigidbody>())
                SelectedObjectLogicOrGear = parent;
            else if (data && layer == data->currentLayerPuzzle)
                SelectedObjectLogicOrGear = &t;
            b_SelectedObjectLogicOrGear = true;
            b_OnlyOneTimeNoSelection = false;
            // Runs the can-grab list once per touch. The latch is released when the hand leaves
            // the piece or after a grab ends.
            if (!b_OnlyOneTimeCanGrab) {
                b_OnlyOneTimeCanGrab = true;
                b_OnlyOneTimeSelected = false;
                callMethods.Call_A_Method(methodsListCanGrabLogicOrGear);
            }
        } else if (tag->_Tag == "PuzzleRefPosition") {
            SelectedObjectAxis = &t;
            b_SelectedObjectAxis = true;
        } else if (tag->_Tag == "PuzzleStateObject") {
            SelectedObjectPuzzleState = &t;
            b_SelectedPuzzleStateObject = true;
        }
    }
    if (!b_SelectedObjectLogicOrGear) {
        SelectedObjectLogicOrGear.Reset();
        // Touching a state button holds the no-selection list back without using up its latch, so
        // the list still runs once after the hand leaves the button.
        if (!b_SelectedPuzzleStateObject) {
            if (!b_OnlyOneTimeNoSelection) {
                b_OnlyOneTimeCanGrab = false;
                b_OnlyOneTimeNoSelection = true;
                b_OnlyOneTimeSelected = false;
                callMethods.Call_A_Method(methodsListLogicOrGearNoSelection);
            }
            SelectedObjectPuzzleState.Reset();
        }
    }
    // b_ObjSelected is not set in this class; whoever grabs and drops the piece sets it. The
    // selected list runs once when it turns true.
    if (b_ObjSelected) {
        if (!b_OnlyOneTimeSelected) {
            b_OnlyOneTimeSelected = true;
            callMethods.Call_A_Method(methodsListLogicOrGearSelected);
        }
    } else if (b_OnlyOneTimeSelected) {
        // After a drop this re-arms the can-grab latch, so a hand still resting on the piece turns
        // to can-grab again on the next frame.
        b_OnlyOneTimeCanGrab = false;
    }
    if (!b_SelectedObjectAxis) SelectedObjectAxis.Reset();
    if (!b_SelectedPuzzleStateObject) SelectedObjectPuzzleState.Reset();
}

// This runner and the four below have no latch: each call runs its list again, so the caller
// decides when the state has really changed.
void H::Qv_CanGrabLogicOrGearMethods() {
    callMethods.Call_A_Method(methodsListCanGrabLogicOrGearModeRaycast);
}
void H::Qv_LogicOrGearSelectedMethods() {
    callMethods.Call_A_Method(methodsListLogicOrGearSelectedModeRaycast);
}
void H::Qv_LogicOrGearNoSelectionMethods() {
    callMethods.Call_A_Method(methodsListLogicOrGearNoSelectionModeRaycast);
}
void H::Qv_methodsLineModeRaycast() {
    callMethods.Call_A_Method(methodsLineModeRaycast);
}
void H::Qv_methodsLineModeRaycastReset() {
    callMethods.Call_A_Method(methodsLineModeRaycastReset);
}

void H::SetColour(const engine::Color& c) {
    engine::Renderer* r = rend.Get();
    engine::Material* m = r ? r->GetMaterial() : nullptr;
    if (!m) return;
    engine::Color now = m->GetColor();
    glm::vec4 d{now.r - c.r, now.g - c.g, now.b - c.b, now.a - c.a};
    // Skips the write when the colour is already there, within a distance of about 0.00001. From
    // white to red the squared difference is 2, so the material is written; asking for red again
    // gives 0 and returns.
    if (glm::length2(d) < 1e-10f) return;
    m->SetColor(c);
}

void H::Qv_CanGrabLogicOrGear() {
    SetColour({1, 0, 0, 1});
}
// Grabbing gives the same white as no selection, so red means just that a piece can be taken.
void H::Qv_LogicOrGearSelected() {
    SetColour({1, 1, 1, 1});
}
void H::Qv_LogicOrGearNoSelection() {
    SetColour({1, 1, 1, 1});
}

void H::Qv_LineRaycast() {
    if (transform().ChildCount() == 0) return;
    engine::Transform* ray = transform().GetChild(0);
    engine::RaycastHit hit;
    // At the default distance of 5 the thickness is 0.5, which is also the cap on the length. A
    // hit at 0.08 gives a z scale of 3.2; a hit at 2 is capped and gives 20, the same as a miss.
    const float thick = raycastDistance * 0.1f;
    if (engine::Physics::Raycast(transform().Position(), transform().Forward(), hit, raycastDistance,
                                 engine::Physics::AllLayers))
        ray->SetLocalScale({thick, thick, std::min(hit.distance, thick) * 40});
    else
        ray->SetLocalScale({0.5f, 0.5f, thick * 40});
}

void H::Qv_InitFakeRay() {
    // Scaling the ray to zero hides it while the object stays active, and the next Qv_LineRaycast
    // call gives it a size again.
    if (transform().ChildCount() > 0) transform().GetChild(0)->SetLocalScale({0, 0, 0});
    Qv_LogicOrGearNoSelection();
}
