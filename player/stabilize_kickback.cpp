/*
 * Turns a transform back to its unrotated state a little after each frame; an empty handle makes
 * it do nothing.
 */
#include "player/stabilize_kickback.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

VREX_REFLECT(StabilizeKickback) {
    t.Base<engine::Behaviour>();
    t.Field("returnSpeed", &StabilizeKickback::returnSpeed);
    t.Field("myTransform", &StabilizeKickback::myTransform);
}

void StabilizeKickback::LateUpdate() {
    engine::Transform* target = myTransform.Get();
    if (!target) return;
    // At speed 2 and a 0.02 s frame this is 0.04 of the remaining angle. The cap keeps a long
    // frame from swinging past rest.
    const float blend = std::min(1.0f, engine::Time::DeltaTime() * returnSpeed);
    target->SetLocalRotation(glm::slerp(target->LocalRotation(), engine::Quaternion(1, 0, 0, 0), blend));
}
