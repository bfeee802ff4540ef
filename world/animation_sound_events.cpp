/*
 * Plays sounds that are asked for by name. EventPlaySound walks the entries, skips those without a
 * clip and the once-only ones already used, and hands the rest to Play. That uses the audio source
 * found in Awake or, without one, plays the clip at the object's position.
 */
#include "world/animation_sound_events.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"

using S = AnimationSoundEvents;

VREX_REFLECT(AnimationSoundEvents::events) {
    t.Field("eventName", &S::events::eventName);
    t.Field("eventSound", &S::events::eventSound);
    t.Field("playMode", &S::events::playMode);
    t.Field("isPlayed", &S::events::isPlayed);
}

VREX_REFLECT(AnimationSoundEvents) {
    t.Base<engine::Behaviour>();
    t.Field("soundVolume", &S::soundVolume);
    t.Field("SoundEvents", &S::SoundEvents);
    t.Method("EventPlaySound", &S::EventPlaySound);
}

[[maybe_unused]] static const bool registeredSoundMode =
    engine::RegisterEnum<S::SoundMode>({{"Default", S::SoundMode::Default}, {"Once", S::SoundMode::Once}});

void AnimationSoundEvents::Awake() {
    Audio.Reset(GetComponent<engine::AudioSource>());
}

void AnimationSoundEvents::EventPlaySound(const std::string& SoundEvent) {
    // Taken by reference, so that isPlayed is recorded in the list itself and not in a copy.
    for (events& e : SoundEvents) {
        if (e.eventName != SoundEvent) continue;
        engine::AudioClip* clip = e.eventSound.Get();
        // Tested before the once-only check, so an entry without a clip does not use up its single
        // play.
        if (!clip) continue;
        if (e.playMode == SoundMode::Once) {
            if (e.isPlayed) continue;
            e.isPlayed = true;
        }
        Play(*clip);
    }
}

void AnimationSoundEvents::Play(engine::AudioClip& clip) {
    if (engine::AudioSource* source = Audio.Get()) {
        // When two entries share a name, the later clip replaces the earlier one on this source.
        source->clip.Reset(&clip);
        source->volume = soundVolume;
        source->Play();
    } else {
        engine::AudioSource::PlayClipAtPoint(&clip, transform().Position(), soundVolume);
    }
}
