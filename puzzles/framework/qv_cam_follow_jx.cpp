/*
 * Eases this transform towards its target in LateUpdate, and leaves it where it is when there is
 * no target.
 */
#include "puzzles/framework/qv_cam_follow_jx.h"

#include "engine/core/reflect.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"

#include <algorithm>

VREX_REFLECT(Qv_Cam_Follow_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("target", &Qv_Cam_Follow_Jx::target);
    t.Field("rotationDamping", &Qv_Cam_Follow_Jx::rotationDamping);
}

void Qv_Cam_Follow_Jx::LateUpdate() {
    engine::Transform* to = target.Get();
    if (!to) return;
    // With damping 15 and a frame of 0.02 s, t is 0.3. The clamp stops a long frame from
    // overshooting the target.
    const float t = std::clamp(engine::Time::DeltaTime() * rotationDamping, 0.0f, 1.0f);
    engine::Transform& self = transform();
    self.SetPosition(self.Position() + (to->Position() - self.Position()) * t);
    self.SetRotation(glm::slerp(self.Rotation(), to->Rotation(), t));
}
