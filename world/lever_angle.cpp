/*
 * Switches off collisions between the object's own collider and those of the listed objects, once,
 * in Start. Each Update then copies `hold` onto the rigidbody's kinematic flag and, if asked, logs
 * the world x angle.
 */
#include "world/lever_angle.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

#include <fmt/format.h>

VREX_REFLECT(LeverAngle) {
    using L = LeverAngle;
    t.Base<engine::Behaviour>();
    t.Field("IgnoreColliders", &L::IgnoreColliders);
    t.Field("DebugEulerAngle", &L::DebugEulerAngle);
    t.Field("hold", &L::hold);
}

void LeverAngle::Start() {
    auto* own = GetComponent<engine::Collider>();
    if (!own) {
        if (!IgnoreColliders.empty())
            engine::Log::Error(gameObject().Name() + ": the lever has no collider; nothing to keep apart");
        return;
    }
    // An empty handle and an object without a collider take the same path: logged and skipped, so
    // one bad entry does not stop the rest.
    for (const auto& other : IgnoreColliders) {
        engine::GameObject* o = other.Get();
        auto* theirs = o ? o->GetComponent<engine::Collider>() : nullptr;
        if (!theirs) {
            engine::Log::Error(gameObject().Name() +
                               ": an object to keep apart from the lever has no collider");
            continue;
        }
        engine::Physics::IgnoreCollision(*own, *theirs);
    }
}

void LeverAngle::Update() {
    // Compared first, so the setter runs only when `hold` differs from the body's state.
    if (auto* body = GetComponent<engine::Rigidbody>(); body && body->isKinematic != hold)
        body->SetIsKinematic(hold);
    if (DebugEulerAngle)
        engine::Log::Info(fmt::format("{}: {:.2f}", gameObject().Name(), transform().EulerAngles().x));
}
