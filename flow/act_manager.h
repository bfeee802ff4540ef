#pragma once
// The outer-world scene's set-up for the act being played: the act's objects, where the player
// starts, and the completion text.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <vector>

namespace engine {
class Text;
}

class ActManager : public engine::Behaviour {
public:
    struct ActData {
        // The first is also the act's start point.
        std::vector<engine::Handle<engine::GameObject>> ObjToEnable;
    };

    // By current act minus one.
    std::vector<ActData> actData;
    engine::Handle<engine::GameObject> labPosition;
    engine::Handle<engine::Text> completeText;
    // Set by the outer-world gate before it changes scene.
    static inline bool isOuterPuzzle = false;

    void Awake() override;
};
