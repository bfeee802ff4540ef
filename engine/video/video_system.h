#pragma once
// Advances every video player after the frame's after-updates steps.

#include "engine/core/object.h"
#include "engine/core/system.h"

#include <vector>

namespace engine {

class VideoPlayer;

class VideoSystem : public EngineSystem {
public:
    static VideoSystem* Get();
    void AfterLateUpdate() override;
    void Track(VideoPlayer* p);

private:
    std::vector<Handle<VideoPlayer>> players;
};

} // namespace engine
