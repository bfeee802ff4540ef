#pragma once
// What the loader scene shows of one act: its description (the name and background are kept
// for designers).
#include "engine/core/object.h"
#include "engine/render/sprite.h"

#include <string>

class SceneInfo {
public:
    SceneInfo() = default;
    SceneInfo(std::string sceneName, std::string sceneDescription,
              engine::Handle<engine::Sprite> background = {})
        : SceneName(std::move(sceneName)), SceneDescription(std::move(sceneDescription)),
          Background(std::move(background)) {}

    std::string SceneName;
    std::string SceneDescription;
    engine::Handle<engine::Sprite> Background;
};
