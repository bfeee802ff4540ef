#pragma once
// The headless mixer: advances every playing source in real time (sounds go on while the
// game's time scale is 0) and keeps the log of what started and stopped.

#include "engine/audio/audio_log.h"
#include "engine/core/object.h"
#include "engine/core/system.h"

#include <vector>

namespace engine {

class AudioSource;

class AudioSystem : public EngineSystem {
public:
    static AudioSystem* Get();

    void AfterLateUpdate() override;
    void Track(AudioSource* source);

    AudioLog log;

private:
    std::vector<Handle<AudioSource>> sources;
};

} // namespace engine
