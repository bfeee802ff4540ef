/*
 * Builds each named shake from fixed numbers through one helper, which passes strength, speed and
 * fades to the constructor and then sets how far each axis is affected.
 */
#include "framework/camera_shake_presets.h"

namespace Brackwell::Camera::Shaker {

namespace {
// The influences scale the noise per axis, and a zero switches that axis off.
CameraShakePresets::Shake Make(float magnitude, float roughness, float fadeIn, float fadeOut,
                               engine::Vector3 position, engine::Vector3 rotation) {
    auto shake = std::make_shared<CameraShakeInstance>(magnitude, roughness, fadeIn, fadeOut);
    shake->PositionInfluence = position;
    shake->RotationInfluence = rotation;
    return shake;
}
} // namespace

CameraShakePresets::Shake CameraShakePresets::Scare() {
    return Make(3, 3, 0.1f, 2, {0.15f, 0.15f, 0}, {1, 1, 1});
}
CameraShakePresets::Shake CameraShakePresets::Bump() {
    return Make(2.5f, 4, 0.1f, 0.75f, {0.15f, 0.15f, 0.15f}, {1, 1, 1});
}
CameraShakePresets::Shake CameraShakePresets::Explosion() {
    // No fade-in, so it starts at full strength and fades from the first update. Noise of 0.5
    // turns the view by 0.5 * 5 * 4 = 10 about x.
    return Make(5, 10, 0, 1.5f, {0.25f, 0.25f, 0.25f}, {4, 1, 1});
}
CameraShakePresets::Shake CameraShakePresets::Earthquake() {
    return Make(0.6f, 3.5f, 2, 10, {0.25f, 0.25f, 0.25f}, {1, 1, 4});
}
CameraShakePresets::Shake CameraShakePresets::BadTrip() {
    return Make(10, 0.15f, 5, 10, {0, 0, 0.15f}, {2, 1, 4});
}
CameraShakePresets::Shake CameraShakePresets::HandheldCamera() {
    // Turns the view without moving it.
    return Make(1, 0.25f, 5, 10, {0, 0, 0}, {1, 0.5f, 0.5f});
}
CameraShakePresets::Shake CameraShakePresets::Vibration() {
    return Make(0.4f, 20, 2, 2, {0, 0.15f, 0}, {1.25f, 0, 4});
}
CameraShakePresets::Shake CameraShakePresets::RoughDriving() {
    return Make(1, 2, 1, 1, {0, 0, 0}, {1, 1, 1});
}

} // namespace Brackwell::Camera::Shaker
