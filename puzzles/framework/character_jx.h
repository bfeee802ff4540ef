#pragma once
// The kit's demo character's switch: its own input flags, and whether it moves at all. The
// puzzle manager's enter and leave lists turn it off and on through the two hooks.

#include "engine/core/behaviour.h"

class characterMovement_Jx;

class Character_Jx : public engine::Behaviour {
public:
    engine::Handle<characterMovement_Jx> charaMovement;
    bool b_DesktopInputs = true;
    bool b_Joystick = false;
    bool b_IsActivated = true;
    bool mouseWaitUnitlFirstMouseMove = true;

    bool bool_ActivateCharacter();
    bool bool_DeactivateCharacter();

    void Start() override;
    void FixedUpdate() override;

private:
    void ShowCameraStick(bool show);
};
