#pragma once
// The touch canvas of the kit's demo character: hands it the two on-screen sticks when the
// scene begins, and passes the canvas's button and stick events on to it.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class characterMovement_Jx;
class VirtualController_Jx;

class canvasMobileConnect_Jx : public engine::Behaviour {
public:
    engine::Handle<characterMovement_Jx> currentCharacter;
    engine::Handle<VirtualController_Jx> virtualJoystick;
    engine::Handle<VirtualController_Jx> virtualJoystickLeftStickToMove;
    bool alwaysFindCharacter = true;
    engine::Handle<engine::GameObject> canvas_Mobile;
    engine::Handle<engine::GameObject> grp_LeftButtonsMove;

    void initializedCanvasMobile();
    characterMovement_Jx* FindChararcter();
    void F_pointerDrag();
    void F_pointerUp();
    void F_MoveForward();
    void F_MoveBackward();
    void F_MoveLeft();
    void F_MoveRight();
    void F_StopMoving();
    void F_pointerDrag_MoveWithLeftStick();
    void F_pointerUp_MoveWithLeftStick();
    void displayMainMenu();

    void Start() override;
};
