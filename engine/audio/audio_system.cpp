/*
 * Steps every tracked source once in each late update phase by the unscaled frame time. Sources
 * join through Track in their Awake and are held by handle, so destroyed ones read as null and are
 * dropped.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/core/runtime.h"
#include "engine/core/time.h"

namespace engine {

namespace {
[[maybe_unused]] const bool registered =
    SystemRegistry::Register({"audio", 400, [](Runtime&) -> std::unique_ptr<EngineSystem> {
                                  return std::make_unique<AudioSystem>();
                              }});
}

AudioSystem* AudioSystem::Get() {
    Runtime* rt = Runtime::CurrentOrNull();
    return rt ? rt->GetSystem<AudioSystem>() : nullptr;
}

void AudioSystem::Track(AudioSource* source) {
    // Call once per source: a second entry would advance it twice a frame.
    sources.emplace_back(source);
}

void AudioSystem::AfterLateUpdate() {
    if (AudioListener::pause) return;
    float dt = Time::UnscaledDeltaTime();
    bool holes = false;
    // By index: a sound that ends may start another (or a new source) through the log's listeners.
    for (std::size_t i = 0; i < sources.size(); ++i) {
        // The size is read anew each round, so a source added meanwhile is stepped in this same
        // pass.
        AudioSource* s = sources[i].Get();
        if (!s) {
            holes = true;
            continue;
        }
        s->Advance(dt);
    }
    // Erased after the loop, as removal inside it would shift the indexes.
    if (holes) std::erase_if(sources, [](const Handle<AudioSource>& h) { return !h; });
}

} // namespace engine
