#pragma once
// Math types shared by every engine folder: GLM vectors and quaternions, and the colour type.
// Conventions: Y up, Z forward, X right; angles in degrees; Euler angles applied Z, then X, then Y.

#define GLM_FORCE_XYZW_ONLY
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;

struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    friend constexpr bool operator==(const Color&, const Color&) = default;
    static constexpr Color White() { return {1, 1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0, 1}; }
    static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

// Rotation from Euler angles in degrees, applied Z, then X, then Y.
Quaternion EulerToQuaternion(const Vector3& degrees);
// Euler angles in degrees, each in [0, 360).
Vector3 QuaternionToEuler(const Quaternion& q);
// Angle in [0, 360).
float WrapAngle(float degrees);

inline Vector3 Forward() {
    return {0, 0, 1};
}
inline Vector3 Right() {
    return {1, 0, 0};
}
inline Vector3 Up() {
    return {0, 1, 0};
}

// The nearest whole number; a value halfway between two goes to the even one (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2), where std::round would go away from zero.
inline float RoundHalfToEven(float value) {
    float below = std::floor(value);
    float fraction = value - below;
    if (fraction < 0.5f) return below;
    if (fraction > 0.5f) return below + 1;
    return std::fmod(below, 2.0f) == 0 ? below : below + 1;
}

// `current` moved toward `target` by at most `maxDistanceDelta`, never past it.
inline Vector3 MoveTowards(const Vector3& current, const Vector3& target, float maxDistanceDelta) {
    Vector3 delta = target - current;
    float distance = glm::length(delta);
    if (distance <= maxDistanceDelta || distance == 0) return target;
    return current + delta / distance * maxDistanceDelta;
}

// `v` shortened to `maxLength` when it is longer; its direction is kept.
inline Vector3 ClampMagnitude(const Vector3& v, float maxLength) {
    float length = glm::length(v);
    if (length <= maxLength || length == 0) return v;
    return v / length * maxLength;
}

} // namespace engine
