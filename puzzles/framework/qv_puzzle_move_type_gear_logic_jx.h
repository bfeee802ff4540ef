#pragma once
// The move type of the drag-and-drop puzzles (gears and logic pieces): the click move type with
// the differences of these puzzles. Its interaction type follows the entered puzzle on every
// click test; a state button hovered with the hand ray runs the hand's can-grab list once; the
// reset logs before it resets, the exit refusal names the button, and the reset reaches the
// gears and logic-pieces puzzles.

#include "puzzles/framework/qv_puzzle_move_type_jx.h"

class Qv_PuzzleMoveTypeGearLogic_Jx : public Qv_PuzzleMoveType_Jx {
public:
    engine::Transform* returnObjectSelectedObject(const detectPuzzleClick_Jx& _detectClick,
                                                  Qv_PuzzleDetector_Jx* qV_PuzzleDetector, int myLayer,
                                                  int validationButtonJoystick,
                                                  engine::Camera* cameraUseForFocus) override;
    void returnPuzzleType(engine::Component* newComponent, engine::GameObject* puzzle) override;
    bool ForPiecePuzzles() const override { return true; }

protected:
    void StateButtonHovered(Qv_DragAndDropParent_Jx* hand, int type) override;
    void NoStateButtonHovered(Qv_DragAndDropParent_Jx* hand, int type) override;
    void ResetClicked(engine::Component* c_puzzle, engine::GameObject* puzzle) override;
    std::string ExitRefused(const std::string& button) const override;
};
