/*
 * Computes one shake's offset per call by sampling smooth noise along a moving tick and scaling it
 * by strength and fade level. The level, currentFadeTime, rises towards 1 while sustain is set and
 * falls once it is cleared. The reported state is worked out from these two and the fade-in
 * length, so the StartFade methods steer a shake just by setting them.
 */
#include "framework/camera_shake_instance.h"

#include "engine/core/noise.h"
#include "engine/core/time.h"

#include <limits>
#include <random>

namespace Brackwell::Camera::Shaker {

namespace {
// A random whole start from -100 to 99, so shakes begun together do not move alike. The generator
// is seeded once and shared.
float RandomTick() {
    static std::mt19937 generator{std::random_device{}()};
    return static_cast<float>(std::uniform_int_distribution<int>(-100, 99)(generator));
}
} // namespace

CameraShakeInstance::CameraShakeInstance(float magnitude, float roughness, float fadeInTime,
                                         float fadeOutTime)
    : Magnitude(magnitude), Roughness(roughness), fadeOutDuration(fadeOutTime), fadeInDuration(fadeInTime),
      sustain(fadeInTime > 0), currentFadeTime(fadeInTime > 0 ? 0.0f : 1.0f), tick(RandomTick()) {}

// With no fade-in length the level stays at 0, yet sustain makes the state Sustained, so the shake
// is not taken for a finished one.
CameraShakeInstance::CameraShakeInstance(float magnitude, float roughness)
    : Magnitude(magnitude), Roughness(roughness), sustain(true), tick(RandomTick()) {}

engine::Vector3 CameraShakeInstance::UpdateShake() {
    const float dt = engine::Time::DeltaTime();
    amt = engine::Vector3(engine::PerlinNoise(tick, 0) - 0.5f, engine::PerlinNoise(0, tick) - 0.5f,
                          engine::PerlinNoise(tick, tick) - 0.5f);
    // At full level a shake with a fade-out length releases itself; without one it is held until
    // StartFadeOut.
    if (fadeInDuration > 0 && sustain) {
        if (currentFadeTime < 1)
            currentFadeTime += dt / fadeInDuration;
        else if (fadeOutDuration > 0)
            sustain = false;
    }
    if (!sustain) {
        // A fade-out of no length ends the shake at once (the level drops below 0).
        currentFadeTime -=
            fadeOutDuration > 0 ? dt / fadeOutDuration : std::numeric_limits<float>::infinity();
    }
    if (sustain)
        tick += dt * Roughness * roughMod;
    else
        tick += dt * Roughness * roughMod * currentFadeTime;
    // An ended shake must not throw the view to infinity on its last frame.
    if (!std::isfinite(currentFadeTime) || !std::isfinite(tick)) return engine::Vector3(0);
    return amt * Magnitude * magnMod * currentFadeTime;
}

// Falls from the present level, not from 1: at level 0.5 a fade-out of 2 ends after 1 second of
// updates. Zero makes the shake inactive at once.
void CameraShakeInstance::StartFadeOut(float fadeOutTime) {
    if (fadeOutTime == 0) currentFadeTime = 0;
    fadeOutDuration = fadeOutTime;
    fadeInDuration = 0;
    sustain = false;
}

void CameraShakeInstance::StartFadeIn(float fadeInTime) {
    if (fadeInTime == 0) currentFadeTime = 1;
    fadeInDuration = fadeInTime;
    // Clearing the fade-out length is what keeps UpdateShake from ending the shake by itself.
    fadeOutDuration = 0;
    sustain = true;
}

CameraShakeState CameraShakeInstance::CurrentState() const {
    // The fading tests come first because IsShaking is also true during both fades.
    if (IsFadingIn()) return CameraShakeState::FadingIn;
    if (IsFadingOut()) return CameraShakeState::FadingOut;
    if (IsShaking()) return CameraShakeState::Sustained;
    return CameraShakeState::Inactive;
}

} // namespace Brackwell::Camera::Shaker
