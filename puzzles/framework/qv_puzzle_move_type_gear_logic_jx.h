#pragma once
// The move type of the drag-and-drop puzzles (gears and logic pieces): the part clicked this
// frame, hover feedback on the state buttons, the state-button clicks and the reset dispatch.
// Its interaction type follows the entered puzzle on every click test.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class Camera;
class Component;
class Transform;
} // namespace engine

class detectPuzzleClick_Jx;
class Qv_PuzzleDetector_Jx;
class Qv_Reticule_Jx;

class Qv_PuzzleMoveTypeGearLogic_Jx : public engine::Behaviour {
public:
    int puzzleMoveMode = 0;
    bool type1Once = false;
    engine::Handle<Qv_Reticule_Jx> s_Reticule;
    bool b_OnlyOneTimeNoSelection = false;
    bool b_OnlyOneTimeSelected = false;

    engine::Transform* returnObjectSelectedObject(const detectPuzzleClick_Jx& _detectClick,
                                                  Qv_PuzzleDetector_Jx* qV_PuzzleDetector, int myLayer,
                                                  int validationButtonJoystick,
                                                  engine::Camera* cameraUseForFocus);
    void feedbackPuzzleState(const detectPuzzleClick_Jx& _detectClick,
                             Qv_PuzzleDetector_Jx* qV_PuzzleDetector, int myLayer,
                             engine::Camera* cameraUseForFocus, bool b_PuzzleSolved);
    void puzzleStateButtons(const detectPuzzleClick_Jx& _detectClick, Qv_PuzzleDetector_Jx* qV_PuzzleDetector,
                            int myLayer, engine::Camera* cameraUseForFocus, engine::Component* c_puzzle,
                            engine::GameObject* puzzle, bool b_PuzzleSolved);
    void returnPuzzleType(engine::Component* newComponent, engine::GameObject* puzzle);
    void Qv_InitAfterAPuzzleSolved();
    void Qv_FakeHandState(int fakeHandState);
    void reticuleState(int reticuleState);

    // A keyboard press or a gamepad press of the validation, as the manager's mode says.
    static bool ValidationPress();

private:
    bool IsOwnStateButton(const engine::Transform* t) const;
    int NoFocusType() const;
};
