/*
 * Tilts and shifts the main camera for leaning and moves the field of view of both cameras for
 * zooming. Each Update refreshes the key codes, reduces the two lean keys to one direction for
 * Lean, then zooms if that is enabled. Progress is kept in the main camera's own local pose and
 * field of view, so each frame continues from where the last one stopped. Start has to find that
 * camera first; without it neither lean nor zoom does anything.
 */
#include "player/player_functions.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "framework/input_controller.h"
#include "framework/script_manager.h"

#include <fmt/format.h>

using engine::Vector3;

// The variable exists only so that the registration runs during static initialisation; nothing
// reads its value.
[[maybe_unused]] static const bool registeredLeanDirections =
    engine::RegisterEnum<PlayerFunctions::LeanDirections>(
        {{"Normal", PlayerFunctions::LeanDirections::Normal},
         {"Left", PlayerFunctions::LeanDirections::Left},
         {"Right", PlayerFunctions::LeanDirections::Right}});

// The key codes and both cameras are not listed, since Update and Start fill them at run time.
VREX_REFLECT(PlayerFunctions) {
    using P = PlayerFunctions;
    t.Base<engine::Behaviour>();
    t.Field("LeanMask", &P::LeanMask);
    t.Field("LeanRay", &P::LeanRay);
    t.Field("LeanAngle", &P::LeanAngle);
    t.Field("LeanPos", &P::LeanPos);
    t.Field("LeanSpeed", &P::LeanSpeed);
    t.Field("LeanBackSpeed", &P::LeanBackSpeed);
    t.Field("LeanBackDistance", &P::LeanBackDistance);
    t.Field("ZoomSpeed", &P::ZoomSpeed);
    t.Field("NormalFOV", &P::NormalFOV);
    t.Field("ZoomFOV", &P::ZoomFOV);
    t.Field("inventoryDropPos", &P::inventoryDropPos);
    t.Field("zoomEnabled", &P::zoomEnabled);
    t.Method("LeanUpdate", &P::LeanUpdate);
}

namespace {
// The blends here take a fraction of the way left each frame.
float StepToward(float current, float target, float fraction) {
    return current + (target - current) * fraction;
}
} // namespace

void PlayerFunctions::Start() {
    if (auto* registry = GetComponent<ScriptManager>()) {
        MainCamera = registry->MainCamera;
        WeaponCamera = registry->ArmsCamera;
    }
}

void PlayerFunctions::Update() {
    auto* registry = GetComponent<ScriptManager>();
    InputController* input = registry ? registry->m_InputController.Get() : nullptr;
    // Until the inputs are ready the previous codes stay, initially None, which the lean and zoom
    // checks treat as not held. Reading them every frame lets a rebound key take effect without a
    // restart.
    if (input && input->HasInputs()) {
        LeanLeft = input->GetInput("LeanLeft");
        LeanRight = input->GetInput("LeanRight");
        ZoomKey = input->GetInput("Zoom");
    }
    LeanUpdate();
    if (zoomEnabled) ZoomStep();
}

bool PlayerFunctions::SideClear(engine::KeyCode key, bool right) {
    if (key == engine::KeyCode::None || !engine::Input::GetKey(key)) return false;
    engine::Camera* view = MainCamera.Get();
    engine::Transform* parent = view ? view->transform().Parent() : nullptr;
    if (!parent) return false;
    // The ray starts at the camera's parent, which Lean does not move. Measured from the camera
    // itself, the distance would change with the lean and could make it flicker near a wall.
    Vector3 side = right ? parent->Right() : -parent->Right();
    engine::RaycastHit wall;
    if (!engine::Physics::Raycast(parent->Position(), side, wall, LeanRay, LeanMask)) return true;
    if (!right) engine::Log::Info(fmt::format("{}", wall.distance));
    // A wall at exactly LeanBackDistance blocks. With LeanRay 1 and LeanBackDistance 0.5, a wall
    // at 0.8 allows the lean and one at 0.4 refuses it; a ray no longer than LeanBackDistance
    // makes any hit refuse.
    return wall.distance > LeanBackDistance;
}

void PlayerFunctions::LeanUpdate() {
    // When both sides are held and clear, the right side wins: it is decided first.
    bool rightLeans = SideClear(LeanRight, true);
    bool leftLeans = SideClear(LeanLeft, false);
    if (rightLeans)
        Lean(LeanDirections::Right);
    else if (leftLeans)
        Lean(LeanDirections::Left);
    else
        Lean(LeanDirections::Normal);
}

void PlayerFunctions::Lean(LeanDirections direction) {
    engine::Camera* view = MainCamera.Get();
    if (!view) return;
    engine::Transform& t = view->transform();
    const float dt = engine::Time::DeltaTime();
    // The shift uses LeanSpeed in every direction, including the return; only the roll changes to
    // LeanBackSpeed.
    const float d = std::clamp(dt * LeanSpeed, 0.0f, 1.0f);
    float roll = 0, shift = 0, blend = 0;
    switch (direction) {
    case LeanDirections::Right:
        roll = -LeanAngle;
        shift = LeanPos;
        blend = dt * LeanSpeed;
        break;
    case LeanDirections::Left:
        roll = LeanAngle;
        shift = -LeanPos;
        blend = dt * LeanSpeed;
        break;
    case LeanDirections::Normal:
        blend = dt * LeanBackSpeed;
        break;
    default:
        return;
    }
    // The cap stops a long frame from swinging past the target. The target holds roll alone, so
    // any local pitch or yaw on the camera is blended away too.
    t.SetLocalRotation(
        glm::slerp(t.LocalRotation(), engine::EulerToQuaternion({0, 0, roll}), std::min(blend, 1.0f)));
    Vector3 p = t.LocalPosition();
    // With LeanPos 0.4 and d 0.1, x goes 0, 0.04, 0.076, slowing as it nears the target. Local y
    // and z are drawn to 0, so a lasting offset belongs on the parent.
    t.SetLocalPosition({StepToward(p.x, shift, d), StepToward(p.y, 0, d), StepToward(p.z, 0, d)});
}

void PlayerFunctions::ZoomStep() {
    engine::Camera* view = MainCamera.Get();
    if (!view) return;
    const bool zooming = ZoomKey != engine::KeyCode::None && engine::Input::GetKey(ZoomKey);
    const float target = zooming ? ZoomFOV : NormalFOV;
    // ZoomSpeed 5 and a 0.02 s frame give 0.1: from 60 toward 40 the view goes to 58 and the arms,
    // computed from that new value, to 56.2. Clamping to 1 prevents overshoot.
    const float z = std::clamp(ZoomSpeed * engine::Time::DeltaTime(), 0.0f, 1.0f);
    view->fieldOfView = StepToward(view->fieldOfView, target, z);
    // The arms camera runs one step ahead of the view camera.
    if (engine::Camera* arms = WeaponCamera.Get())
        arms->fieldOfView = StepToward(view->fieldOfView, target, z);
}
