#include "engine/core/find_descendant.h"

#include "engine/core/game_object.h"
#include "engine/core/transform.h"

namespace engine {

Transform* FindFirstDescendant(const Transform& root, std::string_view name) {
    for (Transform* child : root.Children()) {
        if (child->gameObject().Name() == name) return child;
        if (Transform* below = FindFirstDescendant(*child, name)) return below;
    }
    return nullptr;
}

Transform* FindLastDescendant(const Transform& root, std::string_view name) {
    // The last in hierarchy order is the deepest match of the last child that has one.
    const auto& children = root.Children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) {
        if (Transform* below = FindLastDescendant(**it, name)) return below;
        if ((*it)->gameObject().Name() == name) return *it;
    }
    return nullptr;
}

} // namespace engine
