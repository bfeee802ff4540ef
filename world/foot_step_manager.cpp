/*
 * Makes the two footprint textures assignable by name; the manager whose Awake ran last is the one
 * instance() returns.
 */
#include "world/foot_step_manager.h"

#include "engine/core/reflect.h"
#include "engine/render/texture.h"

VREX_REFLECT(FootStepManager) {
    t.Base<engine::Behaviour>();
    t.Field("enableFootStepTexture", &FootStepManager::enableFootStepTexture);
    t.Field("disableFootStepTexture", &FootStepManager::disableFootStepTexture);
}
