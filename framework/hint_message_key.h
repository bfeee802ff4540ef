#pragma once
// One key-tip row of the hint notice; the game manager fills it.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

namespace engine {
class Text;
}

class HintMessageKey : public engine::Behaviour {
public:
    // Its first child shows a key name as text.
    engine::Handle<engine::GameObject> NormalKey;
    // Carries an image for a mouse-button picture.
    engine::Handle<engine::GameObject> MouseKey;
    engine::Handle<engine::Text> MessageText;
};
