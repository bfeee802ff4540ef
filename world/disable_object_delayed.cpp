/*
 * Starts a countdown at each enable, which waits duration seconds and then deactivates the object
 * that carries the component.
 */
#include "world/disable_object_delayed.h"

#include "engine/core/reflect.h"

VREX_REFLECT(DisableObjectDelayed) {
    t.Base<engine::Behaviour>();
    t.Field("duration", &DisableObjectDelayed::duration);
}

void DisableObjectDelayed::OnEnable() {
    StartCoroutine(DisableLater());
}

engine::Routine DisableObjectDelayed::DisableLater() {
    co_await engine::WaitForSeconds(duration);
    gameObject().SetActive(false);
}
