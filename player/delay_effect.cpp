/*
 * Start records the rest position and switches the effect on; each Update then moves the local
 * position part of the way toward that point, shifted against the mouse movement. It stands still
 * while the cursor is unlocked.
 */
#include "player/delay_effect.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/input/cursor.h"
#include "engine/input/input.h"

VREX_REFLECT(DelayEffect) {
    t.Base<engine::Behaviour>();
    t.Field("amount", &DelayEffect::amount);
    t.Field("maxAmount", &DelayEffect::maxAmount);
    t.Field("smooth", &DelayEffect::smooth);
    t.Field("isEnabled", &DelayEffect::isEnabled);
}

void DelayEffect::Start() {
    def = transform().LocalPosition();
    isEnabled = true;
}

void DelayEffect::Update() {
    if (engine::Cursor::LockState() == engine::CursorLockMode::None || !isEnabled) return;
    // With the default amounts an axis value of 1 gives -0.02, while 2 would give -0.04 and is
    // held at -0.03.
    const float x = std::clamp(-engine::Input::GetAxis("Mouse X") * amount, -maxAmount, maxAmount);
    const float y = std::clamp(-engine::Input::GetAxis("Mouse Y") * amount, -maxAmount, maxAmount);
    const float blend = std::clamp(engine::Time::DeltaTime() * smooth, 0.0f, 1.0f);
    engine::Vector3 p = transform().LocalPosition();
    transform().SetLocalPosition(p + (def + engine::Vector3(x, y, 0) - p) * blend);
}
