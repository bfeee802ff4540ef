#pragma once
// Critically damped smoothing toward a target, stepped by `deltaTime`; `velocity` is the
// caller's state between steps.

#include "engine/core/math.h"

#include <limits>

namespace Brackwell::Helpers {

float SmoothDamp(float current, float target, float& velocity, float smoothTime,
                 float maxSpeed = std::numeric_limits<float>::infinity(), float deltaTime = 0.02f);
engine::Vector3 SmoothDamp(const engine::Vector3& current, const engine::Vector3& target,
                           engine::Vector3& velocity, float smoothTime, float deltaTime);

} // namespace Brackwell::Helpers
