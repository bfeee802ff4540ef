#pragma once
// The move type of a click puzzle: which part was picked this frame, hover feedback, and the
// state buttons "btnPuzzleReset", "ExitPuzzle" and "Clue".

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>

namespace engine {
class Camera;
class Component;
class Transform;
} // namespace engine

class detectPuzzleClick_Jx;
class Qv_DragAndDropParent_Jx;
class Qv_PuzzleDetector_Jx;
class Qv_Reticule_Jx;

class Qv_PuzzleMoveType_Jx : public engine::Behaviour {
public:
    int puzzleMoveMode = 0;
    bool type1Once = false;
    engine::Handle<Qv_Reticule_Jx> s_Reticule;
    bool b_OnlyOneTimeNoSelection = false;
    bool b_OnlyOneTimeSelected = false;
    bool SeeInspector = false;

    virtual engine::Transform* returnObjectSelectedObject(const detectPuzzleClick_Jx& _detectClick,
                                                          Qv_PuzzleDetector_Jx* qV_PuzzleDetector,
                                                          int myLayer, int validationButtonJoystick,
                                                          engine::Camera* cameraUseForFocus);
    void feedbackPuzzleState(const detectPuzzleClick_Jx& _detectClick,
                             Qv_PuzzleDetector_Jx* qV_PuzzleDetector, int myLayer,
                             engine::Camera* cameraUseForFocus, bool b_PuzzleSolved);
    void puzzleStateButtons(const detectPuzzleClick_Jx& _detectClick, Qv_PuzzleDetector_Jx* qV_PuzzleDetector,
                            int myLayer, engine::Camera* cameraUseForFocus, engine::Component* c_puzzle,
                            engine::GameObject* puzzle, bool b_PuzzleSolved);
    virtual void returnPuzzleType(engine::Component* newComponent, engine::GameObject* puzzle);
    void Qv_InitAfterAPuzzleSolved();
    void Qv_FakeHandState(int fakeHandState);
    void reticuleState(int reticuleState);

    // A keyboard press or a gamepad press of the validation, as the manager's mode says.
    static bool ValidationPress();
    // True for the move type of the drag-and-drop puzzles, which extends this one.
    virtual bool ForPiecePuzzles() const { return false; }

protected:
    bool IsOwnStateButton(const engine::Transform* t) const;
    int NoFocusType() const;
    // The hand's feedback while one of this puzzle's state buttons is hovered, and while none is.
    virtual void StateButtonHovered(Qv_DragAndDropParent_Jx* hand, int type);
    virtual void NoStateButtonHovered(Qv_DragAndDropParent_Jx* hand, int type);
    // The reset button: the reset and its log line, in this move type's order.
    virtual void ResetClicked(engine::Component* c_puzzle, engine::GameObject* puzzle);
    // The log line when the exit button is pressed on a puzzle without focus.
    virtual std::string ExitRefused(const std::string& button) const;
};
