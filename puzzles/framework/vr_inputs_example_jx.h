#pragma once
// Key tests for the puzzle manager's hook lists; they act only with developer aids on.

#include "engine/core/behaviour.h"

class VR_Inputs_Example_Jx : public engine::Behaviour {
public:
    bool TestIfVRValidationButtonIsPressed_Down();
    bool TestIfVRValidationButtonIsPressed_Up();
    bool TestIfVRBackButtonIsPressed_Down();
};
