/*
 * Lights the first footprint when enabled, then a coroutine passes the light along the list at a
 * fixed delay, wrapping at the end. Both share footStepIndex, and Light reads the textures from
 * the scene's FootStepManager at every change.
 */
#include "world/foot_step.h"

#include "engine/core/reflect.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "world/foot_step_manager.h"

VREX_REFLECT(FootStep) {
    t.Base<engine::Behaviour>();
    t.Field("delay", &FootStep::delay);
    t.Field("footStepIndex", &FootStep::footStepIndex);
    t.Field("renderers", &FootStep::renderers);
}

void FootStep::OnEnable() {
    footStepIndex = 0;
    // Leaving here keeps an empty list away from the first index and from the modulo by zero in
    // Trail.
    if (renderers.empty()) {
        engine::Log::Error("FootStep '" + gameObject().Name() + "' has no footprints to light");
        return;
    }
    if (!FootStepManager::instance())
        engine::Log::Error("FootStep '" + gameObject().Name() + "': the scene has no FootStepManager");
    Light(footStepIndex, true);
    StartCoroutine(Trail());
}

void FootStep::Light(int index, bool lit) {
    FootStepManager* manager = FootStepManager::instance();
    engine::Renderer* footprint = renderers[static_cast<std::size_t>(index)].Get();
    // An unset footprint is passed over, but Trail still spends its full delay on that index.
    if (!manager || !footprint) return;
    engine::Material* own = footprint->GetMaterial();
    if (!own) return;
    own->SetMainTexture(lit ? manager->enableFootStepTexture.Get() : manager->disableFootStepTexture.Get());
}

engine::Routine FootStep::Trail() {
    // The wait is made once and used for every step.
    const engine::WaitForSeconds wait(delay);
    for (;;) {
        co_await wait;
        // The old footprint must be unlit before the index moves on. With three footprints the
        // index runs 0, 1, 2, 0.
        Light(footStepIndex, false);
        footStepIndex = (footStepIndex + 1) % static_cast<int>(renderers.size());
        Light(footStepIndex, true);
    }
}
