/*
 * Adds the look axes up into two angles in degrees, rotationX and rotationY, and sets rotations
 * from those totals instead of turning the objects by small steps. Start records the rest
 * rotations that the unsmoothed modes apply the angles to, so it must run before Update. Other
 * code can steer the view in two ways: SetRotation replaces the angles, while offsetX and offsetY
 * are added once, by the next Update that gets past the cursor check, and then zeroed.
 */
#include "player/mouse_look.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "flow/tutorial_manager.h"
#include "framework/constants.h"
#include "framework/tools.h"

using engine::Quaternion;
using engine::Vector3;

[[maybe_unused]] static const bool registeredRotationAxes =
    engine::RegisterEnum<MouseLook::RotationAxes>({{"MouseXAndY", MouseLook::RotationAxes::MouseXAndY},
                                                   {"MouseX", MouseLook::RotationAxes::MouseX},
                                                   {"MouseY", MouseLook::RotationAxes::MouseY}});

VREX_REFLECT(MouseLook) {
    using M = MouseLook;
    t.Base<engine::Behaviour>();
    t.Field("player", &M::player);
    t.Field("axes", &M::axes);
    t.Field("isLocalCamera", &M::isLocalCamera);
    t.Field("smoothLook", &M::smoothLook);
    t.Field("lockRotationY", &M::lockRotationY);
    t.Field("smoothTime", &M::smoothTime);
    t.Field("sensitivityX", &M::sensitivityX);
    t.Field("sensitivityY", &M::sensitivityY);
    t.Field("minimumX", &M::minimumX);
    t.Field("maximumX", &M::maximumX);
    t.Field("minimumY", &M::minimumY);
    t.Field("maximumY", &M::maximumY);
    t.Field("offsetX", &M::offsetX);
    t.Field("offsetY", &M::offsetY);
    t.Field("rotationX", &M::rotationX);
    t.Field("rotationY", &M::rotationY);
}

namespace {
Quaternion Yaw(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vector3(0, 1, 0));
}
// About the left axis, so that a positive angle looks up.
Quaternion Pitch(float degrees) {
    return glm::angleAxis(glm::radians(degrees), Vector3(-1, 0, 0));
}
} // namespace

// Changes only the stored angles. The limits and the transforms follow in the next Update that
// turns.
void MouseLook::SetRotation(const engine::Vector2& rotation) {
    rotationX = rotation.x;
    rotationY = rotation.y;
}

// Wraps by one turn at most, then clamps, and needs min <= max. With limits -60 and 60, 365 wraps
// to 5, but 300 is within one turn and clamps to 60.
float MouseLook::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return std::clamp(angle, min, max);
}

void MouseLook::Start() {
    if (isLocalCamera) {
        mainCamera.Reset(GetComponent<engine::Camera>());
        engine::Cursor::SetVisible(false);
        engine::Cursor::SetLockState(engine::CursorLockMode::Locked);
    } else {
        mainCamera.Reset(Brackwell::Utility::Tools::MainCamera());
    }
    // Keeps physics from turning the body against the rotations set here.
    if (auto* body = GetComponent<engine::Rigidbody>()) body->SetFreezeRotation(true);
    originalRotation = transform().LocalRotation();
    if (engine::GameObject* body = player.Get()) playerOriginalRotation = body->transform().LocalRotation();
}

void MouseLook::Update() {
    const float stored = Constants::Sensitivity();
    // A stored 0 leaves the designer's values in place. An axis whose own sensitivity is 0 stays
    // switched off whatever is stored.
    if (stored != 0) {
        if (sensitivityX != 0) sensitivityX = stored;
        if (sensitivityY != 0) sensitivityY = stored;
    }
    // Leaves before the offsets are used or cleared, so they wait until the cursor is locked
    // again.
    if (engine::Cursor::LockState() == engine::CursorLockMode::None) return;
    const float ax = engine::Input::GetAxis("Mouse X");
    const float ay = engine::Input::GetAxis("Mouse Y");
    if (ax != 0 || ay != 0)
        if (TutorialManager* tutorial = TutorialManager::instance()) tutorial->NextTutorial(1, 1.5f);
    engine::Camera* camera = mainCamera.Get();
    const float fov = camera ? camera->fieldOfView : 60.0f;
    switch (axes) {
    case RotationAxes::MouseXAndY:
        LookBoth(fov, ax, ay);
        break;
    case RotationAxes::MouseX:
        // The axis is movement per frame, so no frame time enters. At a field of view of 60 the
        // turn is ax * sensitivityX; at 30 it is half that.
        rotationX = ClampAngle(rotationX + offsetX + fov * (ax * sensitivityX / 60), minimumX, maximumX);
        transform().SetLocalRotation(originalRotation * Yaw(rotationX));
        break;
    case RotationAxes::MouseY:
        engine::Log::Info("moving Y");
        rotationY = ClampAngle(rotationY + offsetY + fov * (ay * sensitivityY / 60), minimumY, maximumY);
        transform().SetLocalRotation(originalRotation * Pitch(rotationY));
        break;
    }
    offsetX = 0;
    offsetY = 0;
}

void MouseLook::LookBoth(float fov, float ax, float ay) {
    rotationX = ClampAngle(rotationX + offsetX + fov * (ax * sensitivityX / 30), minimumX, maximumX);
    rotationY = ClampAngle(rotationY + offsetY + fov * (ay * sensitivityY / 30), minimumY, maximumY);
    engine::GameObject* body = player.Get();
    if (smoothLook) {
        // With smoothTime 5, a 0.02 s frame blends by 0.1. The cap stops a frame longer than 0.2 s
        // from overshooting the target.
        const float blend = std::min(1.0f, smoothTime * engine::Time::DeltaTime());
        if (body)
            body->transform().SetLocalRotation(
                glm::slerp(body->transform().LocalRotation(), Yaw(rotationX), blend));
        transform().SetLocalRotation(glm::slerp(transform().LocalRotation(), Pitch(rotationY), blend));
        return;
    }
    if (body) body->transform().SetLocalRotation(playerOriginalRotation * Yaw(rotationX));
    // With lockRotationY the view holds its start rotation, while rotationY above still follows
    // the axis.
    transform().SetLocalRotation(lockRotationY ? originalRotation : originalRotation * Pitch(rotationY));
}
