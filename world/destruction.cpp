#include "world/destruction.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

VREX_REFLECT(destruction) {
    t.Base<engine::Behaviour>();
    t.Field("destroyedVersion", &destruction::destroyedVersion);
    t.Method("ApplyDamage", &destruction::ApplyDamage);
}

void destruction::ApplyDamage() {
    if (isBroken) return;
    isBroken = true;
    if (engine::GameObject* broken = destroyedVersion.Get()) {
        engine::Vector3 position = transform().Position();
        engine::Quaternion rotation = transform().Rotation();
        engine::Instantiate(*broken, position, rotation);
    }
    engine::Destroy(&gameObject());
}
