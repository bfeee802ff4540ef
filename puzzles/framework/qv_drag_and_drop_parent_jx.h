#pragma once
// The pointer hand: in hand-selection mode it finds, every frame, the piece, the drop slot and
// the state button inside a small sphere at its position; in hand-ray mode the puzzle code casts
// along its forward axis and asks it to run its feedback lists. Its first child is a visible ray.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"
#include "puzzles/framework/call_methods_jx.h"
#include "puzzles/framework/editor_methods_list_jx.h"

namespace engine {
class Renderer;
}

class Qv_DragAndDropParent_Jx : public engine::Behaviour {
public:
    bool SeeInspector = false;
    engine::Color color_01{1, 0.8f, 0.2f, 0.4f};
    engine::Color color_02{0.3f, 0.9f, 1, 0.5f};
    engine::Color color_03{1, 0.5f, 0.3f, 0.4f};
    engine::Handle<engine::Transform> SelectedObjectAxis;
    engine::Handle<engine::Transform> SelectedObjectLogicOrGear;
    engine::Handle<engine::Transform> SelectedObjectPuzzleState;
    bool b_SelectedObjectLogicOrGear = false;
    bool b_SelectedObjectAxis = false;
    bool b_SelectedPuzzleStateObject = false;
    bool b_ObjSelected = false;
    float sphereRaySize = 0.01f;
    float raycastDistance = 5;
    engine::Handle<engine::Renderer> rend;
    MethodsListEntries methodsListCanGrabLogicOrGear;
    MethodsListEntries methodsListLogicOrGearSelected;
    MethodsListEntries methodsListLogicOrGearNoSelection;
    MethodsListEntries methodsListCanGrabLogicOrGearModeRaycast;
    MethodsListEntries methodsListLogicOrGearSelectedModeRaycast;
    MethodsListEntries methodsListLogicOrGearNoSelectionModeRaycast;
    MethodsListEntries methodsLineModeRaycast;
    MethodsListEntries methodsLineModeRaycastReset;
    CallMethods_Jx callMethods;
    bool b_OnlyOneTimeCanGrab = false;
    bool b_OnlyOneTimeNoSelection = false;
    bool b_OnlyOneTimeSelected = false;

    void CheckTriggerInterac();
    void Qv_CanGrabLogicOrGearMethods();
    void Qv_LogicOrGearSelectedMethods();
    void Qv_LogicOrGearNoSelectionMethods();
    void Qv_methodsLineModeRaycast();
    void Qv_methodsLineModeRaycastReset();
    void Qv_CanGrabLogicOrGear();
    void Qv_LogicOrGearSelected();
    void Qv_LogicOrGearNoSelection();
    void Qv_LineRaycast();
    void Qv_InitFakeRay();

    void Start() override;
    void Update() override;

private:
    void SetColour(const engine::Color& c);
};
