/*
 * Scans a parent's direct children in order and stops at the first whose tag matches;
 * grandchildren and the parent itself are never tested.
 */
#include "puzzles/lines/scene_object_util.h"

#include "engine/core/transform.h"

namespace Weftpath {

engine::GameObject* SceneObjectUtil::FindChildByTag(const engine::GameObject* parent, std::string_view tag) {
    if (tag.empty() || !parent) return nullptr;
    for (engine::Transform* child : parent->transform().Children())
        if (child->gameObject().CompareTag(tag)) return &child->gameObject();
    return nullptr;
}

} // namespace Weftpath
