#pragma once
// The line game's button, slider and dialog handlers, bound to its screens by designers.

#include "engine/core/behaviour.h"
#include "engine/core/routine.h"

#include <memory>
#include <string>

namespace engine {
class AsyncOperation;
class GameObject;
class Slider;
} // namespace engine

namespace Weftpath {

class UIEvents : public engine::Behaviour {
public:
    std::shared_ptr<engine::AsyncOperation> async;

    void ChangeMusicLevel(engine::Slider* slider);
    void ChangeEffectsLevel(engine::Slider* slider);
    void ShowResetGameConfirmDialog();
    void ShowExitConfirmDialog();
    void ResetGameConfirmDialogEvent(engine::GameObject* button);
    void ExitConfirmDialogEvent(engine::GameObject* button);
    void MissionButtonEvent(engine::GameObject* mission);
    void LevelButtonEvent(engine::GameObject* level);
    void GameNextButtonEvent();
    void GameBackButtonEvent();
    void GameRefreshButtonEvent();
    void AwesomeDialogNextButtonEvent();
    void LoadMainScene();
    void LoadMissionsScene();
    void LoadLevelsScene();
    void LoadGameScene();
    void LoadHowToPlayScene();
    void LoadOptionsScene();

    // Nothing for an empty name; otherwise the load runs in the background and the routine
    // waits frame by frame until it is done.
    engine::Routine LoadSceneAsync(std::string sceneName);

private:
    void Load(const std::string& sceneName);
};

} // namespace Weftpath
