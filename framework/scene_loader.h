#pragma once
// The loader scene: shows the scene about to be entered with the current act's description, a
// spinner and tips, waits, loads it in the background and hands over, at once or after a key
// press and a fade.
#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "framework/scene_info.h"
#include "framework/scene_tool.h"

#include <string>
#include <vector>

namespace engine {
class Image;
class Text;
} // namespace engine
class FadePanelControl;
class TipsManager;

class SceneLoader : public engine::Behaviour {
public:
    std::vector<SceneInfo> sceneInfos;
    engine::Handle<FadePanelControl> fadeController;
    engine::Handle<TipsManager> tipsManager;
    engine::Handle<engine::GameObject> SpinnerGO;
    engine::Handle<engine::Text> sceneName;
    engine::Handle<engine::Text> sceneDescription;
    engine::Handle<engine::Image> backgroundImg;
    engine::Handle<engine::GameObject> manuallySwitchText;
    engine::Handle<engine::GameObject> MainCamera;
    bool SwitchManually = false;
    Brackwell::Scene::ThreadPriority threadPriority = Brackwell::Scene::ThreadPriority::High;
    int timeBeforeLoad = 0;

    void Start() override;
    void LoadLevelAsync(const std::string& scene);

    // The description shown for an act: the tutorial (-1) shares the entry of act 5.
    std::string DescriptionFor(int act) const;

private:
    engine::Routine LoadScene(std::string scene, int timeBeforeLoad);
    void SetTipsShown(bool shown);
};
