/*
 * Plays another object's animation when the player enters, with an optional sound at that object's
 * position, and uses isPlayed to ignore later entries.
 */
#include "world/trigger_animation.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/physics/collider.h"

VREX_REFLECT(TriggerAnimation) {
    t.Base<engine::Behaviour>();
    t.Field("AnimationObject", &TriggerAnimation::AnimationObject);
    t.Field("AnimationSound", &TriggerAnimation::AnimationSound);
    t.Field("Volume", &TriggerAnimation::Volume);
    t.Field("isPlayed", &TriggerAnimation::isPlayed);
}

void TriggerAnimation::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || isPlayed) return;
    engine::GameObject* target = AnimationObject.Get();
    engine::Animation* animation = target ? target->GetComponent<engine::Animation>() : nullptr;
    if (!animation) {
        engine::Log::Error("TriggerAnimation '" + gameObject().Name() +
                           "': its animation object has no animation");
        return;
    }
    animation->Play();
    if (engine::AudioClip* clip = AnimationSound.Get())
        engine::AudioSource::PlayClipAtPoint(clip, target->transform().Position(), Volume);
    // Set only once the animation has been started: an entry that fails for want of one leaves the
    // trigger ready, and the next entry tries again. A missing sound does not prevent it.
    isPlayed = true;
}
