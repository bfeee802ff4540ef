#include "puzzles/framework/qv_puzzle_move_type_jx.h"

#include "engine/core/reflect.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "puzzles/framework/detect_puzzle_click_jx.h"
#include "puzzles/framework/joystick_reticule_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/qv_puzzle_detector_jx.h"
#include "puzzles/framework/qv_reticule_jx.h"
#include "puzzles/types/cylinder_puzzle_jx.h"
#include "puzzles/types/digicode_puzzle_jx.h"
#include "puzzles/types/lever_puzzle_jx.h"
#include "puzzles/types/pipes_puzzle_jx.h"
#include "puzzles/types/sliding_puzzle_jx.h"

using engine::Log;
using engine::Transform;
using M = Qv_PuzzleMoveType_Jx;

VREX_REFLECT(Qv_PuzzleMoveType_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("puzzleMoveMode", &M::puzzleMoveMode);
    t.Field("type1Once", &M::type1Once);
    t.Field("b_OnlyOneTimeNoSelection", &M::b_OnlyOneTimeNoSelection);
    t.Field("b_OnlyOneTimeSelected", &M::b_OnlyOneTimeSelected);
    t.Field("SeeInspector", &M::SeeInspector);
    t.Method("Qv_InitAfterAPuzzleSolved", &M::Qv_InitAfterAPuzzleSolved);
    t.Method("Qv_FakeHandState", &M::Qv_FakeHandState);
    t.Method("reticuleState", &M::reticuleState);
}

namespace {
Qv_GlobalPuzzleManager_Jx* Manager() {
    return Qv_GlobalPuzzleManager_Jx::instance.Get();
}
engine::Camera* MainCamera() {
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    return m ? m->returnMainCamera() : nullptr;
}
} // namespace

int M::NoFocusType() const {
    Qv_GlobalPuzzleManager_Jx* m = Manager();
    Qv_PuzzleDetector_Jx* p = m ? m->currentPuzzleWithNoFocus.Get() : nullptr;
    return p ? p->puzlleIntearctionType : -1;
}

Transform* M::returnObjectSelectedObject(const detectPuzzleClick_Jx& click, Qv_PuzzleDetector_Jx*,
                                         int myLayer, int validationButtonJoystick,
                                         engine::Camera* cameraUseForFocus) {
    Qv_GlobalPuzzleManager_Jx* manager = Manager();
    switch (puzzleMoveMode) {
    case 0:
        return click.Dec_F_detectPuzzleClick(myLayer, manager, validationButtonJoystick, cameraUseForFocus);
    case 1:
        // The hand ray needs the pointer hand, which no scene of this build carries.
        return nullptr;
    default:
        // Hand selection without a hand, and the reticule, pick through the main camera.
        return click.Dec_F_detectPuzzleClick(myLayer, manager, validationButtonJoystick, MainCamera());
    }
}

void M::feedbackPuzzleState(const detectPuzzleClick_Jx& click, Qv_PuzzleDetector_Jx* detector, int myLayer,
                            engine::Camera* cameraUseForFocus, bool b_PuzzleSolved) {
    Qv_GlobalPuzzleManager_Jx* manager = Manager();
    if (!manager || !detector) return;
    if (detector->b_FocusActivated) {
        Transform* hovered = click.DetectPuzzleStateObject(myLayer, manager, 0, cameraUseForFocus);
        Qv_PuzzleDetector_Jx* current = manager->currentPuzzle.Get();
        if (manager->FindJoystickReticule() && current && current->puzlleIntearctionType == 0)
            Qv_FakeHandState(hovered && manager->b_DesktopInputs ? 0 : 2);
        return;
    }
    int type = NoFocusType();
    if (type == 1 || type == 2) return;
    Transform* hovered =
        b_PuzzleSolved ? nullptr : click.DetectPuzzleStateObject(myLayer, manager, 0, MainCamera());
    reticuleState(hovered && manager->b_DesktopInputs ? 0 : 2);
}

bool M::IsOwnStateButton(const Transform* t) const {
    if (!t) return false;
    const Transform* parent = t->Parent();
    const Transform* grand = parent ? parent->Parent() : nullptr;
    return grand == &transform();
}

void M::puzzleStateButtons(const detectPuzzleClick_Jx& click, Qv_PuzzleDetector_Jx* detector, int myLayer,
                           engine::Camera* cameraUseForFocus, engine::Component* c_puzzle,
                           engine::GameObject* puzzle, bool b_PuzzleSolved) {
    Qv_GlobalPuzzleManager_Jx* manager = Manager();
    if (!manager || !detector) return;
    Transform* clicked = nullptr;
    if (detector->b_FocusActivated)
        clicked = click.Dec_F_detectPuzzleClick(myLayer, manager, 0, cameraUseForFocus);
    else if (NoFocusType() != 1 && NoFocusType() != 2 && !b_PuzzleSolved)
        clicked = click.Dec_F_detectPuzzleClick(myLayer, manager, 0, MainCamera());
    if (!IsOwnStateButton(clicked)) return;
    const std::string& name = clicked->gameObject().Name();
    if (name == "btnPuzzleReset") {
        if (b_PuzzleSolved) return;
        returnPuzzleType(c_puzzle, puzzle);
        Log::Info("Reset");
    } else if (name == "ExitPuzzle") {
        if (detector->b_FocusActivated) {
            Log::Info("Exit Puzzle");
            detector->StartCoroutine(detector->WaitAFewSeconds());
        } else {
            Log::Info("Focus is not activate so you can delete the Object ExitPuzzle inside the puzzle.");
        }
    } else if (name == "Clue") {
        Log::Info("Display Clue");
        manager->Qv_DisplayClue(&transform());
    }
}

void M::returnPuzzleType(engine::Component* newComponent, engine::GameObject* puzzle) {
    if (!newComponent || !puzzle) return;
    // Exact types only: a subclass of a puzzle type resets nothing.
    const engine::TypeRegistry& registry = engine::TypeRegistry::Get();
    const engine::TypeInfo* type = registry.Of(*newComponent);
    if (!type) return;
    const bool rings = type == registry.Of<cylinderPuzzle_Jx>();
    const bool common = type == registry.Of<PipesPuzzle_Jx>() || type == registry.Of<LeverPuzzle_Jx>() ||
                        type == registry.Of<SlidingPuzzle_Jx>() || type == registry.Of<DigicodePuzzle_Jx>();
    if (!rings && !common) return;
    for (auto& c : puzzle->Components()) {
        if (registry.Of(*c) != type) continue;
        if (rings)
            static_cast<cylinderPuzzle_Jx*>(c.get())->F_ResetPuzzle();
        else
            static_cast<PuzzleTypeCommon*>(c.get())->F_ResetPuzzle();
    }
}

void M::Qv_InitAfterAPuzzleSolved() {
    // Only the hand-ray type has anything to clean, and only with a pointer hand.
}

void M::Qv_FakeHandState(int fakeHandState) {
    Qv_GlobalPuzzleManager_Jx* manager = Manager();
    JoystickReticule_Jx* hand = manager ? manager->FindJoystickReticule() : nullptr;
    if (!hand) return;
    if (fakeHandState == 0 && !hand->b_CanGrab)
        hand->Qv_FakeHand_CanGrab();
    else if (fakeHandState == 1 && !hand->b_Selected)
        hand->Qv_FakeHand_Selected();
    else if (fakeHandState == 2 && hand->b_CanGrab)
        hand->Qv_FakeHand_NoSelection();
}

void M::reticuleState(int state) {
    if (!s_Reticule)
        if (Qv_GlobalPuzzleManager_Jx* manager = Manager())
            if (engine::Image* image = manager->FindReticule())
                s_Reticule = image->GetComponent<Qv_Reticule_Jx>();
    Qv_Reticule_Jx* r = s_Reticule.Get();
    if (!r) return;
    if (state == 0 && !r->b_CanGrab)
        r->callMethodsListCanGrabReticule();
    else if (state == 1 && !r->b_Selected)
        r->callMethodsListReticuleSelected();
    else if (state == 2 && r->b_CanGrab)
        r->callMethodsReticuleNoSelection();
}
