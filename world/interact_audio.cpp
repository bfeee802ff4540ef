/*
 * Plays or stops the object's own AudioSource on each use. Start looks the source up once, and
 * without it UseObject does nothing. In Once mode a use is ignored while the source is sounding;
 * in Switch mode isPlaying decides between start and stop, so three uses from false give play,
 * stop, play.
 */
#include "world/interact_audio.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"

using I = InteractAudio;

VREX_REFLECT(InteractAudio) {
    t.Base<engine::Behaviour>();
    t.Field("audioType", &I::audioType);
    t.Field("switchSound", &I::switchSound);
    t.Field("switchVolume", &I::switchVolume);
    t.Field("isPlaying", &I::isPlaying);
    t.Method("UseObject", &I::UseObject);
}

[[maybe_unused]] static const bool registeredAudioType =
    engine::RegisterEnum<I::AudioType>({{"Once", I::AudioType::Once}, {"Switch", I::AudioType::Switch}});

void InteractAudio::Start() {
    audioS.Reset(GetComponent<engine::AudioSource>());
    if (!audioS) engine::Log::Error("InteractAudio on '" + gameObject().Name() + "' has no sound source");
}

void InteractAudio::UseObject() {
    engine::AudioSource* source = audioS.Get();
    if (!source) return;
    if (audioType == AudioType::Once) {
        if (!source->IsPlaying()) source->Play();
        return;
    }
    // The click comes before the branch, so it is heard both on starting and on stopping.
    PlaySwitchSound();
    if (!isPlaying) {
        source->Play();
        isPlaying = true;
    } else {
        source->Stop();
        isPlaying = false;
    }
}

void InteractAudio::PlaySwitchSound() {
    if (engine::AudioClip* clip = switchSound.Get())
        engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), switchVolume);
}
