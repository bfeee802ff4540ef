/*
 * Holds the stick pointer's settings, its last input and the fake hand's state. joyReticule2 is
 * the object that moves, while joyReticule only has its pivot changed to follow.
 */
#pragma once
// The gamepad pointer of focus mode and its fake hand.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

namespace engine {
class Image;
class RectTransform;
} // namespace engine

class JoystickReticule_Jx : public engine::Behaviour {
public:
    // Multiplied by five in the movement: 0.1 gives 0.5 position units a second at full
    // deflection.
    float sensibilityJoystick = 0.1f;
    engine::Handle<engine::Image> joyReticule;
    engine::Handle<engine::RectTransform> joyReticule2;
    // The last stick input, with y negated and a length of at most 1.
    engine::Vector3 joyInput{0, 0, 0};
    engine::Handle<engine::Image> Image_ObjDetected;
    bool b_CanGrab = false;
    bool b_Selected = false;
    engine::Color cNoSelection{1, 1, 1, 1};
    engine::Color cSelection{1, 0, 0, 1};

    void MoveJoystickReticule();
    void newPosition(float newPosX, float newPosY);
    void Qv_FakeHand_CanGrab();
    void Qv_FakeHand_Selected();
    void Qv_FakeHand_NoSelection();
    // The pointer's screen position.
    engine::Vector3 ScreenPosition() const;

    void Awake() override;
    void Update() override;

private:
    void SetPivot(const engine::Vector3& p);
    void Colour(const engine::Color& c);
};
