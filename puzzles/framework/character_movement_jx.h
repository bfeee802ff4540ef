/*
 * Holds the settings, the scene references and the running state that look and movement share.
 * Look methods run from Update, while movement starts at charaGeneralMovementController, which has
 * to be called from outside. The button and pointer methods only record input, in flags here or in
 * a stick's vector, and the next look or movement call acts on it.
 */
#pragma once
// The puzzle kit's demo character: a physics body pushed along the ground by forces, with a
// head turned by mouse, gamepad, an on-screen camera stick or touch drags, and four on-screen
// move buttons. It looks every frame and moves every physics step, through Character_Jx.

#include "engine/animation/animation_curve.h"
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

#include <array>
#include <string>

namespace engine {
class Rigidbody;
class Transform;
} // namespace engine

class Character_Jx;
class VirtualController_Jx;
class scPreventClimbing_Jx;

class characterMovement_Jx : public engine::Behaviour {
public:
    engine::Handle<engine::Rigidbody> rbBodyCharacter;
    // Origin of the downward ray that finds the ground; it has to stay within 10 units above it.
    engine::Handle<engine::Transform> tangentStartPosition;
    engine::Handle<engine::Transform> objCamera;
    // Gives both the point where the push acts and the right direction that the ground tangents
    // are built from.
    engine::Handle<engine::GameObject> addForceObj;
    int myLayerMask = ~0;
    engine::Handle<Character_Jx> character;
    engine::Handle<scPreventClimbing_Jx> preventClimbing;
    std::string s_mouseAxisX = "Mouse X";
    std::string s_mouseAxisY = "Mouse Y";
    std::string HorizontalAxis = "Horizontal";
    std::string verticalAxis = "Vertical";
    std::string HorizontalAxisGamepadHead = "JoyHorizontalHead";
    std::string verticalAxisGamepadHead = "JoyVerticalHead";
    // Pitch limits in degrees. Negative looks up, so this is the upward limit and maximum the
    // downward one.
    float minimum = -60;
    float maximum = 60;
    float characterSpeed = 2;
    float sensibilityMouse = 2;
    engine::AnimationCurve animationCurveJoystick;
    float minimumAxisMovement = 0.2f;
    engine::Handle<VirtualController_Jx> mobileToystickController;
    float sensibilityMobile = 2;
    engine::AnimationCurve animationCurveMobile;
    bool b_MobileCamRotation_Stick = true;
    float mobileSpeedRotation = 1;
    // Where each touch began, by touch index; its size also limits how many touches are handled.
    std::array<engine::Vector2, 10> arrStartPos{};
    bool b_MobileMovement_Stick = true;
    engine::Handle<VirtualController_Jx> mobileLeftJoystickToMove;
    bool b_MoveForward = false;
    bool b_MoveBackward = false;
    bool b_MoveLeft = false;
    bool b_MoveRight = false;
    // Position on the button ramp, from 0 to 1; animationCurveMobileSmoothMove turns it into
    // strength.
    float smoothStart = 0;
    engine::AnimationCurve animationCurveMobileSmoothMove;
    // Multiplied by Coeff to give the braking force per unit of speed.
    float BrakeForce = 35;
    float Coeff = 0.15f;
    float MaxSpeed = 1;
    // Signed pitch in degrees, kept between frames and held within minimum and maximum.
    float mouseY = 0;
    float tmpXAxis = 0;
    float tmpYAxis = 0;
    float joyHorizontal = 0;
    float joyVertical = 0;
    engine::Vector3 joyInput{0, 0, 0};
    float axisHorizontal = 0;
    float AxisVertical = 0;
    float mouseHorizontal = 0;
    float mouseVertical = 0;
    float mouseInputX = 0;
    // The vertical mouse axis one frame earlier; a difference from it starts mouse look.
    float mouseYLastValue = 0;
    // Designer-tool fields, not read while playing.
    bool SeeInspector = true;
    engine::Handle<engine::Transform> refHead;
    float sensibilityJoystick = 2;
    float LeftStickSensibility = 5;
    int CheckGroundLayerMask = ~0;
    float yRot = 0;

    void charaGeneralMovementController();
    void MoveForward();
    void MoveBackward();
    void MoveLeft();
    void MoveRight();
    void StopMoving();
    void pointerDrag();
    void pointerUp();
    void pointerDrag_MoveWithLeftStick();
    void pointerUp_MoveWithLeftStick();
    void bodyMovement();
    void Qv_Mobile_bodyMovement_LeftStick();
    void bodyRotation();
    void cameraRotation();
    void bodyRotationMobile();
    void CamRotationMobile();
    engine::Vector3 FindTangentX();
    engine::Vector3 FindTangentZ();
    static float ClampAngle(float angle, float from, float to);

    void Update() override;

private:
    bool Activated() const;
    bool DesktopInputs() const;
    bool Joystick() const;
    void TurnForcePointToHead();
    engine::Vector3 Tangent(bool alongX);
    void SetPitch(float pitch);
    void Push(const engine::Vector3& f);
    static void DragStick(VirtualController_Jx* stick);
    static void ReleaseStick(VirtualController_Jx* stick);
};
