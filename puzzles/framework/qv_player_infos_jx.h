#pragma once
// The puzzle interface canvas "Canvas_UIPuzzle": the parts that puzzle components find on first
// use, and the on-screen enter and grab buttons.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class Image;
class Transform;
} // namespace engine

class JoystickReticule_Jx;
class Qv_PuzzleRaycast_Jx;
class Qv_Reticule_Jx;

class Qv_PlayerInfos_Jx : public engine::Behaviour {
public:
    engine::Handle<engine::Image> reticule;
    engine::Handle<engine::Image> iconPuzzle;
    engine::Handle<engine::Transform> reticuleJoystickImage;
    engine::Handle<JoystickReticule_Jx> _joystickReticule;
    engine::Handle<engine::Image> Image_ObjDetected;
    engine::Handle<engine::GameObject> btn_PuzzleMobile;
    engine::Handle<engine::GameObject> btn_GrabObjectMobile;
    bool b_GrabActivated = false;
    engine::Handle<Qv_PuzzleRaycast_Jx> objPuzzleRaycast;
    engine::Handle<Qv_Reticule_Jx> s_reticule;

    void Qv_BtnActivatePuzzle();
    void Qv_BtnGrabObjectPuzzle();

    // The canvas component of the scene object "Canvas_UIPuzzle", or null.
    static Qv_PlayerInfos_Jx* Find();
};
