#pragma once
// Finders of objects by name, as the puzzle kit wires its parts.

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

class Qv_VariousMethods_Jx {
public:
    // The first object named `objName` among the descendants (inactive ones included) of the
    // scene object named `parentName`; logs its name when found.
    engine::GameObject* FindAnObjectUsingItsParent(const std::string& parentName,
                                                   const std::string& objName) const;

    // Among the descendants of `root` (not `root` itself), inactive ones included.
    static engine::GameObject* FirstDescendant(engine::GameObject& root, std::string_view name);
    static engine::GameObject* LastDescendant(engine::GameObject& root, std::string_view name);
    // A scene object by exact name, inactive ones included.
    static engine::GameObject* SceneObject(std::string_view name);
};
