#pragma once
// The click tester of the click puzzles: casts the picking rays for each input mode and accepts
// only the nearest hit, when it carries the text "PuzzleObject" or "PuzzleStateObject".

#include "engine/core/math.h"

namespace engine {
class Camera;
class Transform;
} // namespace engine

class Qv_GlobalPuzzleManager_Jx;

class detectPuzzleClick_Jx {
public:
    float raycastDistance = 5;

    engine::Transform* Dec_F_detectPuzzleClick(int myLayer, Qv_GlobalPuzzleManager_Jx* manager,
                                               int validationButtonJoystick, engine::Camera* objCamera) const;
    engine::Transform* joystickCheckClick(int myLayer, Qv_GlobalPuzzleManager_Jx* manager,
                                          engine::Camera* objCamera) const;
    engine::Transform* Dec_keyboardCheckClick(int myLayer, engine::Camera* objCamera) const;
    engine::Transform* MobileCheckClick(int myLayer, engine::Camera* objCamera) const;
    engine::Transform* DetectPuzzleStateObject(int myLayer, Qv_GlobalPuzzleManager_Jx* manager,
                                               int validationButtonJoystick, engine::Camera* objCamera) const;
    engine::Transform* DetectPuzzleStateObjectJoystick(int myLayer, Qv_GlobalPuzzleManager_Jx* manager,
                                                       engine::Camera* objCamera) const;
    engine::Transform* DetectPuzzleStateObjectsKeyboard(int myLayer, engine::Camera* objCamera) const;
    engine::Transform* DetectPuzzleStateObjectMobile(int myLayer, engine::Camera* objCamera) const;

    // Along the pointer hand's forward ray: the tagged part on a validation press, and the
    // tagged part pointed at (after the hand's line-mode list when asked).
    engine::Transform* Dec_VRRaycastCheckClick(int myLayer) const;
    engine::Transform* DetectPuzzleStateObjectsRaycast(int myLayer, bool b_LineRaycastMode) const;

    // The tagged part under a screen point, or null.
    engine::Transform* TaggedHit(int myLayer, engine::Camera* camera, const engine::Vector3& screen) const;

private:
    engine::Transform* HandHit(int myLayer) const;
    engine::Vector3 PointerPosition(Qv_GlobalPuzzleManager_Jx* manager) const;
    static bool Paused(Qv_GlobalPuzzleManager_Jx* manager);
};
