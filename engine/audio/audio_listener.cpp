/*
 * Registers the listener as a Behaviour; its static settings aren't reflected.
 */
#include "engine/audio/audio_listener.h"

#include "engine/core/reflect.h"

namespace engine {

VREX_REFLECT(AudioListener) {
    t.Base<Behaviour>();
}

} // namespace engine
