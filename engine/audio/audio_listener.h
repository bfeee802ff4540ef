#pragma once
// The ears of the scene, on the player's camera. Its master volume and pause flag are
// process-wide, as the game treats them: a paused listener holds every source where it is.

#include "engine/core/behaviour.h"

namespace engine {

class AudioListener : public Behaviour {
public:
    static inline float volume = 1;
    static inline bool pause = false;
};

} // namespace engine
