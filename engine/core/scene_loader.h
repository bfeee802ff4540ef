#pragma once
// Builds objects from scene and prefab data, copies objects, and writes the loaded scenes out.
//
// An object entry:
//   { "id": "door1", "name": "Door", "tag": "Untagged", "layer": "Interact", "active": true,
//     "position": [0,0,0], "rotation": [0,90,0], "scale": [1,1,1],
//     "prefab": "DoorPrefab",            (optional: start from a prefab, then apply the rest)
//     "components": [ { "type": "Door", "enabled": true, "fields": { "speed": 2, "key": "@key1" } } ],
//     "children": [ ... ] }
// A scene file is { "objects": [ entries ] }; a prefab file is one entry.
// References: "@id" (an id in the same file; an id names one object per file), "@/Root/Child"
// (a path in the same file); bare texts name assets and prefabs.
// Limits: see DataJson (nesting) and ProjectSettings (the fixed step); anything past them is
// logged with the file, the object and the field, and left out.

#include "engine/core/math.h"
#include "engine/core/reflection.h"
#include "engine/core/result.h"

#include <string>
#include <string_view>

namespace engine {

class Runtime;
class Scene;
class GameObject;
class Transform;

class SceneLoader {
public:
    // Fails only for a file that is not a scene at all; bad entries are logged and left out.
    static Status Populate(Runtime& rt, Scene& scene, const Json& json, const std::string& origin);
    // Whether the text is a scene file's shape, before anything is unloaded for it.
    static Status CheckScene(const Json& json);
    // A scene name from the scene list, the command line or the game: a bare name in scenes/.
    static Status CheckSceneName(std::string_view name);
    static GameObject* BuildTemplate(Runtime& rt, const Json& entry, const std::string& origin);
    // Copies objects, components and designer fields straight through the reflection registry;
    // references into the copied hierarchy point at the copies.
    static GameObject* Clone(Runtime& rt, const GameObject& original, Transform* parent,
                             const Vector3* position, const Quaternion* rotation);
    // Every object, component and designer field of the loaded scenes.
    static Json DumpScenes(Runtime& rt);
    static Json DumpObject(const GameObject& object);
};

} // namespace engine
