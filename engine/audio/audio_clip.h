#pragma once
// A sound as metadata: its name and length. Nothing is decoded; a source playing it only
// needs to know when it ends.

#include "engine/core/assets.h"

namespace engine {

class AudioClip : public Asset {
public:
    float length = 0; // seconds
    int frequency = 44100;
    int channels = 2;

    // A clip made in code (tests, generated sounds), owned by the running game's assets.
    static AudioClip* Create(const std::string& name, float length);
};

} // namespace engine
