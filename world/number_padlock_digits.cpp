/*
 * Turns one padlock wheel and eases it into place. A tap through Interact is passed to the padlock
 * under this wheel's DigitPrefix, then moves the target angle on the chosen axis. Update later
 * eases the shown angle towards that target, so the padlock hears of the digit before the wheel
 * has finished turning.
 */
#include "world/number_padlock_digits.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "framework/smooth_damp.h"

#include <cmath>

using NPD = NumberPadlockDigits;

VREX_REFLECT(NumberPadlockDigits) {
    t.Base<engine::Behaviour>();
    t.Field("numberPadlock", &NPD::numberPadlock);
    t.Field("DigitPrefix", &NPD::DigitPrefix);
    t.Field("rotateAround", &NPD::rotateAround);
    t.Field("nextDigitRot", &NPD::nextDigitRot);
    t.Field("euler", &NPD::euler);
    t.Field("velocity", &NPD::velocity);
    t.Field("isUsable", &NPD::isUsable);
    t.Method("Interact", &NPD::Interact);
}

[[maybe_unused]] static const bool registeredRotateAround = engine::RegisterEnum<NPD::RotateAround>(
    {{"X", NPD::RotateAround::X}, {"Y", NPD::RotateAround::Y}, {"Z", NPD::RotateAround::Z}});

namespace {
// The difference from `from` to `to` in (-180, 180] degrees.
float DeltaAngle(float from, float to) {
    // fmod keeps the sign of its input, so both ends need folding: from 324 to 0 gives -324, which
    // becomes +36, and the wheel rolls forward past its last digit.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180) d -= 360;
    if (d <= -180) d += 360;
    return d;
}
} // namespace

void NumberPadlockDigits::Interact() {
    NumberPadlock* padlock = numberPadlock.Get();
    if (!padlock || !isUsable) return;
    padlock->InteractDigit(DigitPrefix);
    const int a = static_cast<int>(rotateAround);
    // Kept within a turn: the easing takes the shorter way round anyway.
    const float next = std::fmod(nextDigitRot[a] + padlock->DigitRotateAngle, 360.0f);
    // Clears the other two axes so that the target lies on the turning axis alone.
    nextDigitRot = {0, 0, 0};
    nextDigitRot[a] = next;
}

void NumberPadlockDigits::Update() {
    const NumberPadlock* padlock = numberPadlock.Get();
    if (!padlock) return;
    const int a = static_cast<int>(rotateAround);
    const float dt = engine::Time::DeltaTime();
    if (dt <= 0) return;
    // The target is restated close to the current angle, so euler may grow past 360: from 360 with
    // a stored 36 it aims at 396.
    const float target = euler[a] + DeltaAngle(euler[a], nextDigitRot[a]);
    // The smoothing time is RotateSpeed frames long, so a larger RotateSpeed makes the wheel
    // slower.
    euler[a] = Brackwell::Helpers::SmoothDamp(euler[a], target, velocity, dt * padlock->RotateSpeed,
                                              std::numeric_limits<float>::infinity(), dt);
    transform().SetLocalEulerAngles(euler);
}
