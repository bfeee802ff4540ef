/*
 * Samples the input axes each frame, turns the head or body from them, and turns movement input
 * into forces on the rigidbody. Update stores the axes in members and then picks the desktop or
 * the mobile look pair; the gamepad branch of bodyMovement reads the stored values later. Both
 * movement methods turn the force point to the head's yaw, ask Tangent for directions along the
 * ground and end in Push, which also brakes and limits the speed. mouseY carries the pitch for
 * mouse, camera stick and touch drags, while gamepad look works from the head's own angles.
 */
#include "puzzles/framework/character_movement_jx.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_point.h"
#include "engine/ui/rect_transform.h"
#include "puzzles/framework/character_jx.h"
#include "puzzles/framework/qv_global_puzzle_manager_jx.h"
#include "puzzles/framework/sc_prevent_climbing_jx.h"
#include "puzzles/framework/virtual_controller_jx.h"

#include <algorithm>
#include <cmath>

using M = characterMovement_Jx;
using engine::Input;
using engine::Vector2;
using engine::Vector3;

// Scene data sets fields through these strings, as the test's JSON does, so a changed string no
// longer matches data written with the old one.
VREX_REFLECT(characterMovement_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("rbBodyCharacter", &M::rbBodyCharacter);
    t.Field("tangentStartPosition", &M::tangentStartPosition);
    t.Field("objCamera", &M::objCamera);
    t.Field("addForceObj", &M::addForceObj);
    t.Field("myLayerMask", &M::myLayerMask);
    t.Field("character", &M::character);
    t.Field("preventClimbing", &M::preventClimbing);
    t.Field("s_mouseAxisX", &M::s_mouseAxisX);
    t.Field("s_mouseAxisY", &M::s_mouseAxisY);
    t.Field("HorizontalAxis", &M::HorizontalAxis);
    t.Field("verticalAxis", &M::verticalAxis);
    t.Field("HorizontalAxisGamepadHead", &M::HorizontalAxisGamepadHead);
    t.Field("verticalAxisGamepadHead", &M::verticalAxisGamepadHead);
    t.Field("minimum", &M::minimum);
    t.Field("maximum", &M::maximum);
    t.Field("characterSpeed", &M::characterSpeed);
    t.Field("sensibilityMouse", &M::sensibilityMouse);
    t.Field("animationCurveJoystick", &M::animationCurveJoystick);
    t.Field("minimumAxisMovement", &M::minimumAxisMovement);
    t.Field("mobileToystickController", &M::mobileToystickController);
    t.Field("sensibilityMobile", &M::sensibilityMobile);
    t.Field("animationCurveMobile", &M::animationCurveMobile);
    t.Field("b_MobileCamRotation_Stick", &M::b_MobileCamRotation_Stick);
    t.Field("mobileSpeedRotation", &M::mobileSpeedRotation);
    t.Field("b_MobileMovement_Stick", &M::b_MobileMovement_Stick);
    t.Field("mobileLeftJoystickToMove", &M::mobileLeftJoystickToMove);
    t.Field("b_MoveForward", &M::b_MoveForward);
    t.Field("b_MoveBackward", &M::b_MoveBackward);
    t.Field("b_MoveLeft", &M::b_MoveLeft);
    t.Field("b_MoveRight", &M::b_MoveRight);
    t.Field("smoothStart", &M::smoothStart);
    t.Field("animationCurveMobileSmoothMove", &M::animationCurveMobileSmoothMove);
    t.Field("BrakeForce", &M::BrakeForce);
    t.Field("Coeff", &M::Coeff);
    t.Field("MaxSpeed", &M::MaxSpeed);
    t.Field("mouseY", &M::mouseY);
    t.Field("tmpXAxis", &M::tmpXAxis);
    t.Field("tmpYAxis", &M::tmpYAxis);
    t.Field("joyHorizontal", &M::joyHorizontal);
    t.Field("joyVertical", &M::joyVertical);
    t.Field("joyInput", &M::joyInput);
    t.Field("axisHorizontal", &M::axisHorizontal);
    t.Field("AxisVertical", &M::AxisVertical);
    t.Field("mouseHorizontal", &M::mouseHorizontal);
    t.Field("mouseVertical", &M::mouseVertical);
    t.Field("mouseInputX", &M::mouseInputX);
    t.Field("mouseYLastValue", &M::mouseYLastValue);
    t.Field("SeeInspector", &M::SeeInspector);
    t.Field("refHead", &M::refHead);
    t.Field("sensibilityJoystick", &M::sensibilityJoystick);
    t.Field("LeftStickSensibility", &M::LeftStickSensibility);
    t.Field("CheckGroundLayerMask", &M::CheckGroundLayerMask);
    t.Field("yRot", &M::yRot);
    t.Method("charaGeneralMovementController", &M::charaGeneralMovementController);
    t.Method("MoveForward", &M::MoveForward);
    t.Method("MoveBackward", &M::MoveBackward);
    t.Method("MoveLeft", &M::MoveLeft);
    t.Method("MoveRight", &M::MoveRight);
    t.Method("StopMoving", &M::StopMoving);
    t.Method("pointerDrag", &M::pointerDrag);
    t.Method("pointerUp", &M::pointerUp);
    t.Method("pointerDrag_MoveWithLeftStick", &M::pointerDrag_MoveWithLeftStick);
    t.Method("pointerUp_MoveWithLeftStick", &M::pointerUp_MoveWithLeftStick);
}

namespace {
Vector3 ClampLength1(const Vector3& v) {
    const float length = glm::length(v);
    return length > 1 ? v / length : v;
}
// Both comparisons are strict, so a value equal to the dead zone is still inside. Outside it
// callers use the raw value: 0.21 pushes with 0.21, not with 0.01.
bool OutsideDeadZone(float value, float deadZone) {
    return value > deadZone || value < -deadZone;
}
float MoveTowards(float from, float to, float step) {
    return std::fabs(to - from) <= step ? to : from + (to > from ? step : -step);
}
Qv_GlobalPuzzleManager_Jx* Manager() {
    return Qv_GlobalPuzzleManager_Jx::instance.Get();
}
// The flag reads the other way round from its name: true means mouse look may run. Without a
// manager the answer is false and mouse look stays off.
bool MouseLookStarted() {
    Qv_GlobalPuzzleManager_Jx* manager = Manager();
    return manager && manager->mouseWaitUntilFirstMouseMove;
}
} // namespace

bool M::Activated() const {
    return character && character->b_IsActivated;
}
// With no character set this answers true, while the other two queries answer false.
bool M::DesktopInputs() const {
    return !character || character->b_DesktopInputs;
}
bool M::Joystick() const {
    return character && character->b_Joystick;
}

// Sampling comes before the activity check, so the stored axes stay current while the character is
// switched off.
void M::Update() {
    joyVertical = Input::GetAxis(verticalAxisGamepadHead);
    joyHorizontal = Input::GetAxis(HorizontalAxisGamepadHead);
    // Vertical goes into x and horizontal into y because bodyRotation adds this vector straight to
    // Euler angles, x being pitch and y yaw.
    joyInput = ClampLength1({joyVertical, joyHorizontal, 0});
    mouseHorizontal = Input::GetAxis(s_mouseAxisX);
    mouseVertical = Input::GetAxis(s_mouseAxisY);
    axisHorizontal = Input::GetAxis(HorizontalAxis);
    AxisVertical = Input::GetAxis(verticalAxis);
    mouseInputX = Input::GetAxis("Mouse X");
    if (!Activated()) return;
    if (DesktopInputs()) {
        // bodyRotation must come first: with the mouse it spins the head about its own tilted up
        // axis, which brings in roll, and cameraRotation then writes the stored pitch and a zero
        // roll.
        bodyRotation();
        cameraRotation();
    } else {
        bodyRotationMobile();
        CamRotationMobile();
    }
}

// Accepts Euler angles that come back as 0 to 360, where looking up lies just below 360. That half
// is held against 360 + from and the other against to, so from must not be positive. With limits
// of -60 and 60, 290 becomes 300 (the same as -60), 340 stays and 75 becomes 60.
float M::ClampAngle(float angle, float from, float to) {
    if (angle < 0) angle += 360;
    if (angle > 180) return std::max(angle, 360 + from);
    return std::min(angle, to);
}

void M::bodyRotation() {
    engine::Transform* head = objCamera.Get();
    if (!head) return;
    if (Joystick()) {
        const float response = animationCurveJoystick.Evaluate(glm::length(joyInput));
        Vector3 angles = head->LocalEulerAngles() + joyInput * response * 100.0f * engine::Time::DeltaTime();
        head->SetLocalEulerAngles({ClampAngle(angles.x, minimum, maximum), angles.y, 0});
        return;
    }
    if (!MouseLookStarted()) return;
    tmpXAxis = mouseHorizontal == 0 ? 0 : mouseInputX * 1.1f * sensibilityMouse;
    head->Rotate(Vector3(0, 1, 0), tmpXAxis, engine::Transform::Space::Self);
}

void M::SetPitch(float pitch) {
    engine::Transform* head = objCamera.Get();
    if (!head) return;
    const Vector3 angles = head->LocalEulerAngles();
    head->SetLocalEulerAngles({pitch, angles.y, angles.z});
}

// Adds the pitch up in mouseY instead of reading it back from the head, so the limits apply to a
// plain signed number that never wraps at 360.
void M::cameraRotation() {
    if (!Joystick()) {
        if (MouseLookStarted()) {
            if (mouseVertical != 0) {
                // Caps a sudden jump: at a sensitivity of 2, one frame tilts the head by at most 3
                // * 1.5 * 2 = 9 degrees.
                tmpYAxis = std::clamp(mouseVertical, -3.0f, 3.0f) * 1.5f;
                mouseY -= tmpYAxis * sensibilityMouse;
            }
            mouseY = std::clamp(mouseY, minimum, maximum);
            if (engine::Transform* head = objCamera.Get())
                head->SetLocalEulerAngles({mouseY, head->LocalEulerAngles().y, 0});
        } else if (mouseVertical != mouseYLastValue) {
            // The manager raises its flag at the end of this frame, so look starts on the next.
            if (Qv_GlobalPuzzleManager_Jx* manager = Manager())
                manager->StartCoroutine(manager->waitToInitMouseMovement());
        }
    }
    mouseYLastValue = mouseVertical;
}

void M::bodyRotationMobile() {
    VirtualController_Jx* stick = mobileToystickController.Get();
    engine::Rigidbody* body = rbBodyCharacter.Get();
    if (!stick || !body) return;
    float x = stick->inputVector.x;
    x = x * animationCurveMobile.Evaluate(std::fabs(x)) * sensibilityMobile;
    tmpXAxis = x;
    body->MoveRotation(body->rotation() * engine::EulerToQuaternion({0, x, 0}));
}

void M::CamRotationMobile() {
    if (b_MobileCamRotation_Stick) {
        VirtualController_Jx* stick = mobileToystickController.Get();
        if (!stick) return;
        const float v = stick->inputVector.z;
        mouseY -= v * animationCurveMobile.Evaluate(std::fabs(v)) * sensibilityMobile;
        mouseY = std::clamp(mouseY, minimum, maximum);
        SetPitch(mouseY);
        return;
    }
    const int count = std::min(Input::TouchCount(), static_cast<int>(arrStartPos.size()));
    for (int i = 0; i < count; ++i) {
        const engine::Touch touch = Input::GetTouch(i);
        if (touch.phase == engine::TouchPhase::Began) arrStartPos[i] = touch.position;
        // The 50 pixels are measured from where the touch began, not from the last frame, so a
        // drag keeps turning the head for as long as it stays outside that circle.
        if (touch.phase != engine::TouchPhase::Moved || glm::distance(touch.position, arrStartPos[i]) <= 50)
            continue;
        const float step = mobileSpeedRotation * engine::Time::DeltaTime();
        if (engine::Transform* head = objCamera.Get())
            head->Rotate(Vector3(0, 1, 0), touch.deltaPosition.x * step, engine::Transform::Space::World);
        mouseY -= touch.deltaPosition.y * step;
        mouseY = std::clamp(mouseY, minimum, maximum);
        SetPitch(mouseY);
    }
}

// Does not check Activated, so the caller has to hold it back for an inactive character. Touch
// input with the movement stick switched off also goes to bodyMovement, where the buttons act.
void M::charaGeneralMovementController() {
    if (b_MobileMovement_Stick && !DesktopInputs())
        Qv_Mobile_bodyMovement_LeftStick();
    else
        bodyMovement();
}

// Copies the yaw alone, so the push follows where the head faces but not how far it is tilted. It
// must run before the tangents are found, because Tangent reads the force point's right direction.
void M::TurnForcePointToHead() {
    engine::GameObject* point = addForceObj.Get();
    engine::Transform* head = objCamera.Get();
    if (!point || !head) return;
    const Vector3 own = point->transform().LocalEulerAngles();
    point->transform().SetLocalEulerAngles({own.x, head->LocalEulerAngles().y, own.z});
}

void M::bodyMovement() {
    TurnForcePointToHead();
    Vector3 f(0);
    if (Joystick()) {
        // Sideways input is negated here, unlike in the key branch: 1 pushes to the left.
        if (OutsideDeadZone(axisHorizontal, minimumAxisMovement)) f = -FindTangentX() * axisHorizontal;
        if (OutsideDeadZone(AxisVertical, minimumAxisMovement)) f += FindTangentZ() * AxisVertical;
    } else {
        f = FindTangentX() * Input::GetAxis(HorizontalAxis) + FindTangentZ() * Input::GetAxis(verticalAxis);
    }
    // Gains 2 per second of physics, so a button reaches full strength after half a second.
    // Changing straight to another button keeps the progress.
    if (b_MoveForward || b_MoveBackward || b_MoveLeft || b_MoveRight)
        smoothStart = MoveTowards(smoothStart, 1, 2 * engine::Time::FixedDeltaTime());
    const float e = animationCurveMobileSmoothMove.Evaluate(smoothStart);
    if (b_MoveRight)
        f += FindTangentX() * e;
    else if (b_MoveLeft)
        f -= FindTangentX() * e;
    if (b_MoveForward)
        f += FindTangentZ() * e;
    else if (b_MoveBackward)
        f -= FindTangentZ() * e;
    Push(f);
}

void M::Qv_Mobile_bodyMovement_LeftStick() {
    VirtualController_Jx* stick = mobileLeftJoystickToMove.Get();
    if (!stick) return;
    stick->inputVector = ClampLength1(stick->inputVector);
    TurnForcePointToHead();
    Vector3 f(0);
    if (OutsideDeadZone(stick->inputVector.x, minimumAxisMovement)) f = FindTangentX() * stick->inputVector.x;
    if (OutsideDeadZone(stick->inputVector.z, minimumAxisMovement))
        f += FindTangentZ() * stick->inputVector.z;
    const float e = animationCurveMobileSmoothMove.Evaluate(smoothStart);
    if (b_MoveForward)
        f += FindTangentZ() * e;
    else if (b_MoveBackward)
        f -= FindTangentZ() * e;
    Push(f);
}

// Called with a zero f as well, since the brake below is what stops the character once input ends.
void M::Push(const Vector3& f) {
    engine::Rigidbody* body = rbBodyCharacter.Get();
    engine::GameObject* point = addForceObj.Get();
    if (!body) return;
    const bool flat = preventClimbing && preventClimbing->b_preventClimbing;
    // When flat, the horizontal parts are not stretched to make up for the dropped vertical one,
    // so the push on a slope gets weaker.
    const Vector3 force(f.x * characterSpeed, (flat ? 0 : f.y) * characterSpeed, f.z * characterSpeed);
    body->AddForceAtPosition(force, point ? point->transform().Position() : body->position());
    // AddRelativeForce takes a force in the body's own axes, so the reversed world velocity is
    // first turned into them. With 35 and 0.15 the brake is 5.25 times the speed, vertical motion
    // included.
    const Vector3 localVelocity = glm::inverse(body->rotation()) * -body->velocity();
    body->AddRelativeForce(localVelocity * BrakeForce * Coeff);
    const Vector3 velocity = body->velocity();
    // Scales the whole vector, falling included: (3, 0, 4) with a MaxSpeed of 1 becomes (0.6, 0,
    // 0.8).
    if (glm::length(velocity) > MaxSpeed) body->SetVelocity(glm::normalize(velocity) * MaxSpeed);
}

// Crossing the force point's right with the ground normal gives forward within the ground plane,
// and crossing the normal with that gives right. On level ground, right (1, 0, 0) and normal (0,
// 1, 0) yield forward (0, 0, 1) and right (1, 0, 0). With no ground within 10 units below the
// start point the result is zero, so input then pushes nothing.
engine::Vector3 M::Tangent(bool alongX) {
    engine::Transform* start = tangentStartPosition.Get();
    engine::GameObject* point = addForceObj.Get();
    engine::RaycastHit hit;
    if (!start || !point ||
        !engine::Physics::Raycast(start->Position(), Vector3(0, -1, 0), hit, 10, myLayerMask))
        return Vector3(0);
    const Vector3 n = hit.normal;
    const Vector3 right = point->transform().Right();
    const Vector3 tangentX = glm::cross(n, glm::cross(right, n));
    // Seen along the ground's normal the right direction vanishes; the world's up stands in.
    if (glm::length(tangentX) == 0) return glm::cross(n, Vector3(0, 1, 0));
    return alongX ? tangentX : glm::cross(right, n);
}

engine::Vector3 M::FindTangentX() {
    return Tangent(true);
}
engine::Vector3 M::FindTangentZ() {
    return Tangent(false);
}

// Clears the other three flags, as each of the button methods does, so the last button pressed
// wins.
void M::MoveForward() {
    b_MoveForward = true;
    b_MoveBackward = b_MoveLeft = b_MoveRight = false;
}
void M::MoveBackward() {
    b_MoveBackward = true;
    b_MoveForward = b_MoveLeft = b_MoveRight = false;
}
void M::MoveLeft() {
    b_MoveLeft = true;
    b_MoveForward = b_MoveBackward = b_MoveRight = false;
}
void M::MoveRight() {
    b_MoveRight = true;
    b_MoveForward = b_MoveBackward = b_MoveLeft = false;
}
// Resetting smoothStart makes the next press ramp up from the start of the curve again.
void M::StopMoving() {
    b_MoveForward = b_MoveBackward = b_MoveLeft = b_MoveRight = false;
    smoothStart = 0;
}

void M::DragStick(VirtualController_Jx* stick) {
    if (!stick) return;
    engine::Image* rim = stick->backgroundImage.Get();
    if (!rim) return;
    engine::RectTransform& rect = engine::RectOf(rim->gameObject());
    const auto* camera = dynamic_cast<const engine::Camera*>(stick->eventData.pressEventCamera);
    Vector2 local;
    if (!engine::ScreenPointToLocalPointInRectangle(rect, stick->eventData.position, camera, &local)) return;
    const engine::Rect size = rect.GetRect();
    if (size.width <= 0 || size.height <= 0) return;
    local /= Vector2(size.width, size.height);
    // Half the rim's width counts as full tilt: on a 300 wide rim, 60 pixels give 2 * 60 / 300 =
    // 0.4. Screen up goes into z, which the movement code uses as forward.
    stick->inputVector = ClampLength1({2 * local.x, 0, 2 * local.y});
    if (engine::Image* knob = stick->virtualCenter.Get())
        engine::RectOf(knob->gameObject())
            .SetAnchoredPosition(
                {stick->inputVector.x * size.width / 3, stick->inputVector.z * size.height / 3});
}

// DragStick sets vector and knob together, so a zero vector means the knob is already centred.
void M::ReleaseStick(VirtualController_Jx* stick) {
    if (!stick) return;
    if (stick->inputVector != Vector3(0))
        if (engine::Image* knob = stick->virtualCenter.Get())
            engine::RectOf(knob->gameObject()).SetAnchoredPosition({0, 0});
    stick->inputVector = Vector3(0);
}

void M::pointerDrag() {
    DragStick(mobileToystickController.Get());
}
void M::pointerUp() {
    ReleaseStick(mobileToystickController.Get());
}
void M::pointerDrag_MoveWithLeftStick() {
    DragStick(mobileLeftJoystickToMove.Get());
}
void M::pointerUp_MoveWithLeftStick() {
    ReleaseStick(mobileLeftJoystickToMove.Get());
}
