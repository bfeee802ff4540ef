#pragma once
// One row of the menu's save list: the saved scene and the date it shows, and the file it
// stands for.
#include "engine/core/behaviour.h"

#include <string>

namespace engine {
class Text;
}

class SavedGame : public engine::Behaviour {
public:
    engine::Handle<engine::Text> sceneName;
    engine::Handle<engine::Text> dateTime;
    std::string save;
    std::string scene;

    void SetSavedGame(const std::string& SaveName, const std::string& SceneName, const std::string& DateTime);
};
