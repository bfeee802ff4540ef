/*
 * Looks up objects by exact name, either across the scene or below a given root. The descendant
 * searches share one recursive walk, and FindAnObjectUsingItsParent joins both kinds.
 */
#include "puzzles/framework/qv_various_methods_jx.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"

using engine::GameObject;

namespace {
// Visits each child before that child's own descendants. With first set, the walk stops at the
// first match; otherwise each later match replaces the one before. If a match contains another,
// the first search gives the outer one and the last search the inner one.
void Walk(GameObject& root, std::string_view name, GameObject*& found, bool first) {
    for (engine::Transform* child : root.transform().Children()) {
        GameObject& go = child->gameObject();
        if (go.Name() == name) {
            found = &go;
            if (first) return;
        }
        Walk(go, name, found, first);
        if (first && found) return;
    }
}
} // namespace

GameObject* Qv_VariousMethods_Jx::FirstDescendant(GameObject& root, std::string_view name) {
    GameObject* found = nullptr;
    Walk(root, name, found, true);
    return found;
}

GameObject* Qv_VariousMethods_Jx::LastDescendant(GameObject& root, std::string_view name) {
    GameObject* found = nullptr;
    Walk(root, name, found, false);
    return found;
}

GameObject* Qv_VariousMethods_Jx::SceneObject(std::string_view name) {
    // Without a current runtime the result is null, as for an unknown name.
    engine::Runtime* rt = engine::Runtime::CurrentOrNull();
    return rt ? rt->Find(name, true) : nullptr;
}

GameObject* Qv_VariousMethods_Jx::FindAnObjectUsingItsParent(const std::string& parentName,
                                                             const std::string& objName) const {
    GameObject* parent = SceneObject(parentName);
    GameObject* found = parent ? FirstDescendant(*parent, objName) : nullptr;
    if (found) engine::Log::Info(found->Name());
    return found;
}
