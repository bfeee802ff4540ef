/*
 * Waits one second after being enabled, then activates the cut-scene object or logs an error if
 * the handle yields none.
 */
#include "world/active_lift.h"

#include "engine/core/reflect.h"

VREX_REFLECT(ActiveLift) {
    t.Base<engine::Behaviour>();
    t.Field("completeObjectiveIndex", &ActiveLift::completeObjectiveIndex);
    t.Field("completeCutScene", &ActiveLift::completeCutScene);
}

void ActiveLift::OnEnable() {
    StartCoroutine(StartCutScene());
}

engine::Routine ActiveLift::StartCutScene() {
    co_await engine::WaitForSeconds(1);
    // The handle is resolved after the wait, so its target at that moment counts.
    if (engine::GameObject* scene = completeCutScene.Get())
        scene->SetActive(true);
    else
        engine::Log::Error("ActiveLift '" + gameObject().Name() + "' has no cut-scene to start");
}
