/*
 * Declares the state and entry points through which the puzzle ray and the move types handle a
 * puzzle. The ray consults accessPuzzle before entry, then calls Qv_ActivatePuzzle with its stored
 * camera, and Qv_DeactivatePuzzle on the way out, while the exit button starts WaitAFewSeconds as
 * a coroutine. For the state buttons, b_FocusActivated decides between picking through the focus
 * camera and picking by puzlleIntearctionType.
 */
#pragma once
// The detector child "PuzzleDetector" of a puzzle: through it the puzzle is entered and left.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "puzzles/framework/qv_various_methods_jx.h"

namespace engine {
class Camera;
class Collider;
} // namespace engine

class conditionsToAccessThePuzzle_Jx;
namespace Qv_ {
class DragAndDrop_Jx;
}

class Qv_PuzzleDetector_Jx : public engine::Behaviour {
public:
    bool showAdOnPuzzle = false;
    engine::Handle<conditionsToAccessThePuzzle_Jx> accessPuzzle;
    engine::Handle<engine::Camera> puzzleCamera;
    engine::Handle<engine::Camera> _mainCam;
    engine::Handle<engine::GameObject> puzzleRaycast;
    Qv_VariousMethods_Jx variousMethods;
    engine::Handle<engine::GameObject> btn_MobilePuzzle;
    engine::Handle<engine::GameObject> btn_GrabObjectMobile;
    bool b_FocusActivated = true;
    // With focus off, 1 picks by the VR ray and 2 by the hand's selected object; the back key
    // leaves the puzzle at 0.
    int puzlleIntearctionType = 0;
    bool b_ReticuleState = true;
    bool b_PuzzleIsSolved = false;
    bool b_ChooseASpecificLayer = false;
    int specificLayer = 0;
    bool puzzleComplete = false;

    void Qv_ActivatePuzzle(engine::Camera* objMainCamera);
    void Qv_DeactivatePuzzle();
    engine::Routine WaitAFewSeconds();
    void PuzzleCompleteWork();

    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void EnterFocus(engine::Camera* objMainCamera);
    void EnterWithoutFocus();
    void LeaveFocus();
    void LeaveWithoutFocus();
    bool Counts(const engine::Collider& other) const;
    // The drag-and-drop component of the puzzle object, or null.
    Qv_::DragAndDrop_Jx* PuzzleDragAndDrop() const;
};
