#pragma once
// One running camera shake: a smooth noise wobble with its own strength, speed, fade-in and
// fade-out.

#include "engine/core/math.h"

namespace Brackwell::Camera::Shaker {

enum class CameraShakeState { FadingIn = 0, FadingOut = 1, Sustained = 2, Inactive = 3 };

class CameraShakeInstance {
public:
    float Magnitude = 0;
    float Roughness = 0;
    engine::Vector3 PositionInfluence{0, 0, 0};
    engine::Vector3 RotationInfluence{0, 0, 0};
    bool DeleteOnInactive = true;

    // Fades in over `fadeInTime` (at once when 0), then fades out over `fadeOutTime`.
    CameraShakeInstance(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    // Held at fade level 0: shows nothing until StartFadeIn.
    CameraShakeInstance(float magnitude, float roughness);

    // Advances the shake by one frame and gives its offset.
    engine::Vector3 UpdateShake();
    void StartFadeOut(float fadeOutTime);
    void StartFadeIn(float fadeInTime);

    float ScaleRoughness() const { return roughMod; }
    void SetScaleRoughness(float v) { roughMod = v; }
    float ScaleMagnitude() const { return magnMod; }
    void SetScaleMagnitude(float v) { magnMod = v; }
    float NormalizedFadeTime() const { return currentFadeTime; }

    bool IsShaking() const { return currentFadeTime > 0 || sustain; }
    bool IsFadingOut() const { return !sustain && currentFadeTime > 0; }
    bool IsFadingIn() const { return currentFadeTime < 1 && sustain && fadeInDuration > 0; }
    CameraShakeState CurrentState() const;

    float roughMod = 1;
    float magnMod = 1;
    float fadeOutDuration = 0;
    float fadeInDuration = 0;
    bool sustain = false;
    float currentFadeTime = 0;
    float tick = 0;
    engine::Vector3 amt{0, 0, 0};
};

class CameraUtilities {
public:
    static engine::Vector3 MultiplyVectors(const engine::Vector3& v, const engine::Vector3& w) {
        return v * w;
    }
};

} // namespace Brackwell::Camera::Shaker
