#pragma once
// The opening talk: its lines shown one after another on the start-text canvas; on a player's
// first game it then starts the tutorial.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

class Talks_TextShown : public engine::Behaviour {
public:
    engine::Handle<engine::GameObject> startTextCanvas;
    engine::Handle<engine::Text> startText;
    // Seconds each line stays.
    float textDelay = 0;
    std::vector<std::string> Dialog_text;
    std::vector<engine::Handle<engine::GameObject>> Enable_Obj;
    std::vector<engine::Handle<engine::GameObject>> Disable_Obj;

    void Show_Text();

private:
    engine::Routine ShowLines();
};
