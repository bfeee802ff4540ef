/*
 * Builds clips in code, hands them to the running game's assets and registers the metadata fields
 * by name.
 */
#include "engine/audio/audio_clip.h"

#include "engine/core/reflect.h"
#include "engine/core/runtime.h"

namespace engine {

AudioClip* AudioClip::Create(const std::string& name, float length) {
    auto clip = std::make_unique<AudioClip>();
    clip->SetName(name);
    clip->length = length;
    // AddAsset refuses a taken path, so a second clip of the same name gives null.
    return static_cast<AudioClip*>(
        Runtime::Current().Assets().AddAsset(std::move(clip), "runtime/audio/" + name));
}

VREX_REFLECT(AudioClip) {
    t.Field("length", &AudioClip::length);
    t.Field("frequency", &AudioClip::frequency);
    t.Field("channels", &AudioClip::channels);
}

} // namespace engine
