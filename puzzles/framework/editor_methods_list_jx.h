#pragma once
// Designer-built method lists: each entry names a target object, a component type on it and a
// method of that type, with one stored argument picked by the kind of the method's parameter.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <string>
#include <vector>

namespace engine {
class AudioClip;
}

class EditorMethodsList_Jx : public engine::Behaviour {
public:
    struct MethodsList {
        engine::Handle<engine::GameObject> obj;
        // The component type by its registered name; only the type is read, the call goes to
        // the target's own component of that type.
        std::string scriptRef;
        int indexScript = 0;
        int indexMethod = 0;
        std::string methodInfoName;
        int intValue = 0;
        float floatValue = 0;
        std::string stringValue;
        engine::Handle<engine::GameObject> objValue;
        engine::Handle<engine::AudioClip> audioValue;
    };
};

using MethodsListEntries = std::vector<EditorMethodsList_Jx::MethodsList>;
