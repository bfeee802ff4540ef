/*
 * Offers key tests that can be called by their registered names: S going down or up for
 * validation, D going down for back.
 */
#include "puzzles/framework/vr_inputs_example_jx.h"

#include "engine/core/reflect.h"
#include "engine/input/input.h"
#include "puzzles/framework/canvas_d_jx.h"

using V = VR_Inputs_Example_Jx;

VREX_REFLECT(VR_Inputs_Example_Jx) {
    t.Base<engine::Behaviour>();
    t.Method("TestIfVRValidationButtonIsPressed_Down", &V::TestIfVRValidationButtonIsPressed_Down);
    t.Method("TestIfVRValidationButtonIsPressed_Up", &V::TestIfVRValidationButtonIsPressed_Up);
    t.Method("TestIfVRBackButtonIsPressed_Down", &V::TestIfVRBackButtonIsPressed_Down);
}

bool V::TestIfVRValidationButtonIsPressed_Down() {
    // The aids are tested first, so while they are off the result is false and the key is not even
    // read.
    return CanvasD_Jx::DeveloperAidsOn() && engine::Input::GetKeyDown(engine::KeyCode::S);
}

bool V::TestIfVRValidationButtonIsPressed_Up() {
    return CanvasD_Jx::DeveloperAidsOn() && engine::Input::GetKeyUp(engine::KeyCode::S);
}

// Back has a press test only; unlike validation it has no release counterpart.
bool V::TestIfVRBackButtonIsPressed_Down() {
    return CanvasD_Jx::DeveloperAidsOn() && engine::Input::GetKeyDown(engine::KeyCode::D);
}
