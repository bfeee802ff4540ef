/*
 * Plays a clip at the object's position on the drag message, then stays quiet until the release
 * message arrives. The two flags differ in span: once is cleared at each release, while isPlayed
 * is not cleared here, so the Once type sounds for a single hold.
 */
#include "world/drag_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"

VREX_REFLECT(DragSound) {
    using S = DragSound;
    t.Base<engine::Behaviour>();
    t.Field("soundType", &S::soundType);
    t.Field("dragSound", &S::dragSound);
    t.Field("dragVolume", &S::dragVolume);
    t.Field("isPlayed", &S::isPlayed);
    t.Field("once", &S::once);
    t.Method("OnRigidbodyDrag", &S::OnRigidbodyDrag);
    t.Method("OnRigidbodyRelease", &S::OnRigidbodyRelease);
}

[[maybe_unused]] static const bool registeredDragSoundType = engine::RegisterEnum<DragSound::dragSoundType>(
    {{"Default", DragSound::dragSoundType::Default}, {"Once", DragSound::dragSoundType::Once}});

void DragSound::OnRigidbodyDrag() {
    // A repeated drag message within the same hold ends here.
    if (once) return;
    engine::AudioClip* clip = dragSound.Get();
    if (soundType == dragSoundType::Default) {
        if (clip) engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), dragVolume);
    } else if (!isPlayed) {
        if (clip) engine::AudioSource::PlayClipAtPoint(clip, transform().Position(), dragVolume);
        isPlayed = true;
    }
    once = true;
}

void DragSound::OnRigidbodyRelease() {
    once = false;
}
