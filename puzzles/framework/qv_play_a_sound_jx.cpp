/*
 * Adds an audio source to its own object at start and plays the clips it is given through that
 * source.
 */
#include "puzzles/framework/qv_play_a_sound_jx.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"

VREX_REFLECT(Qv_PlayASound_Jx) {
    t.Base<engine::Behaviour>();
    t.Field("aSource", &Qv_PlayASound_Jx::aSource);
    t.Method("Qv_playASoundOneShot", &Qv_PlayASound_Jx::Qv_playASoundOneShot);
}

void Qv_PlayASound_Jx::Start() {
    // The new source replaces whatever was assigned to aSource before.
    aSource = gameObject().AddComponent<engine::AudioSource>();
}

void Qv_PlayASound_Jx::Qv_playASoundOneShot(engine::AudioClip* _aclip) {
    engine::AudioSource* source = aSource.Get();
    // A null clip or a missing source makes the call do nothing.
    if (source && _aclip) source->PlayOneShot(_aclip);
}
