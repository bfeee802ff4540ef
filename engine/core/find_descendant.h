#pragma once
// Finding an object anywhere below another by its exact name, inactive objects included.
// "First" and "last" are in hierarchy order: a parent before its children, children in
// sibling order.

#include <string_view>

namespace engine {

class Transform;

// The object itself is not searched; null when nothing below carries the name.
Transform* FindFirstDescendant(const Transform& root, std::string_view name);
Transform* FindLastDescendant(const Transform& root, std::string_view name);

} // namespace engine
