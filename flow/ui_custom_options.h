#pragma once
// The options menu: the parts of it the key-binding code reads and writes.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"

#include <string>

class UICustomOptions : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> ApplyButton;
    engine::Handle<engine::GameObject> BackButton;
    // The duplicate-key dialog; its child 0 carries its text.
    engine::Handle<engine::GameObject> DuplicateInputGo;
    std::string RewriteKeycode;
};
