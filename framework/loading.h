#pragma once
// A plain loading bar: loads a scene in the background and shows its progress as a fill and a
// percent counter until the scene is in.
#include "engine/core/behaviour.h"
#include "engine/core/scene.h"

#include <memory>
#include <string>

namespace engine {
class Image;
class Text;
} // namespace engine

class Loading : public engine::Behaviour {
public:
    engine::Handle<engine::Image> loadingBar;
    engine::Handle<engine::Text> LoadingCounter;
    std::shared_ptr<engine::AsyncOperation> a;

    void OnEnable() override;
    void Update() override;
    void LoadLevel(const std::string& scene, float delay);
    void LoadLevel(int buildIndex, float delay);
    // A button passes one argument: the scene, loaded without a delay.
    void LoadLevel(const std::string& scene) { LoadLevel(scene, 0); }

    // The counter's text for a progress of 0 to 1: at most four characters, then " %".
    static std::string CounterText(float progress);

private:
    engine::Routine LoadAfter(std::string scene, int buildIndex, float delay);
};
