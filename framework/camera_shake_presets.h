#pragma once
// Ready-made shakes; each read builds a new instance. The game uses Scare.

#include "framework/camera_shake_instance.h"

#include <memory>

namespace Brackwell::Camera::Shaker {

class CameraShakePresets {
public:
    using Shake = std::shared_ptr<CameraShakeInstance>;
    static Shake Scare();
    static Shake Bump();
    static Shake Explosion();
    static Shake Earthquake();
    static Shake BadTrip();
    static Shake HandheldCamera();
    static Shake Vibration();
    static Shake RoughDriving();
};

} // namespace Brackwell::Camera::Shaker
