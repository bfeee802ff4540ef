/*
 * Steps each tracked, active video player by the frame's delta time, under a guard that names the
 * player. Players are held by handle, so a destroyed one leaves an empty entry that is swept
 * later.
 */
#include "engine/video/video_system.h"

#include "engine/core/runtime.h"
#include "engine/core/time.h"
#include "engine/video/video_player.h"

namespace engine {

namespace {
// The variable exists for its initializer, which registers the system during static
// initialization.
[[maybe_unused]] const bool registered =
    SystemRegistry::Register({"video", 350, [](Runtime&) -> std::unique_ptr<EngineSystem> {
                                  return std::make_unique<VideoSystem>();
                              }});
}

VideoSystem* VideoSystem::Get() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->GetSystem<VideoSystem>() : nullptr;
}

void VideoSystem::Track(VideoPlayer* p) {
    players.emplace_back(p);
}

void VideoSystem::AfterLateUpdate() {
    float dt = Time::DeltaTime();
    bool holes = false;
    // By index: an end-of-video handler may start another player.
    for (std::size_t i = 0; i < players.size(); ++i) {
        VideoPlayer* p = players[i].Get();
        if (!p) {
            holes = true;
            continue;
        }
        if (p->IsActiveAndEnabled()) Runtime::Current().Guard(*p, "video step", [&] { p->Advance(dt); });
    }
    // Swept after the loop, since erasing inside it would shift entries the index has yet to
    // reach.
    if (holes) std::erase_if(players, [](const Handle<VideoPlayer>& h) { return !h; });
}

} // namespace engine
