#pragma once
// Changes scene after a pause with a loading panel up, and sets level flags bound in the
// level's data, reporting each to analytics.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/routine.h"

#include <string>

class LoadScene : public engine::Behaviour {
public:
    int SceneLoadTime = 2;
    std::string SceneName;
    engine::Handle<engine::GameObject> LoadingPanel;

    engine::Routine Wait();
    void TryLoadScene();
    void SetPrefs(const std::string& str);
};
