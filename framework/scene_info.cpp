/*
 * Registers the fields of SceneInfo for reflection, so scene data can fill them.
 */
#include "framework/scene_info.h"

#include "engine/core/reflect.h"

VREX_REFLECT(SceneInfo) {
    t.Field("SceneName", &SceneInfo::SceneName);
    t.Field("SceneDescription", &SceneInfo::SceneDescription);
    t.Field("Background", &SceneInfo::Background);
}
