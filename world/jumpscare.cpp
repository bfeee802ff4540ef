/*
 * Plays a scare once, when an object tagged Player enters the trigger: animation, sound, then the
 * JumpscareEffects that Start took from the ScriptManager's object. Each part is optional at run
 * time, and a missing animation or effects component is logged without stopping the rest.
 */
#include "world/jumpscare.h"

#include "engine/animation/animation.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/reflect.h"
#include "engine/physics/collider.h"
#include "framework/script_manager.h"
#include "framework/tools.h"
#include "world/jumpscare_effects.h"

using J = Jumpscare;

VREX_REFLECT(Jumpscare) {
    t.Base<engine::Behaviour>();
    t.Field("AnimationObject", &J::AnimationObject);
    t.Field("AnimationSound", &J::AnimationSound);
    t.Field("SoundVolume", &J::SoundVolume);
    t.Field("ScareLevelSec", &J::ScareLevelSec);
    t.Field("isPlayed", &J::isPlayed);
    t.Field("hideObj", &J::hideObj);
}

void Jumpscare::Start() {
    if (ScriptManager* registry = ScriptManager::Instance())
        effects.Reset(registry->GetComponent<JumpscareEffects>());
}

void Jumpscare::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Player") || isPlayed) return;
    if (engine::Animation* animation = AnimationObject.Get()) {
        // The object may wait hidden in the scene, so it is activated before its clip is started.
        if (!animation->gameObject().ActiveSelf()) animation->gameObject().SetActive(true);
        animation->Play();
    } else {
        engine::Log::Error("Jumpscare '" + gameObject().Name() + "' has no animation to play");
    }
    if (engine::AudioClip* clip = AnimationSound.Get())
        Brackwell::Utility::Tools::PlayOneShot2D(transform().Position(), clip, SoundVolume);
    if (JumpscareEffects* scare = effects.Get())
        scare->Scare(ScareLevelSec);
    else
        engine::Log::Error("Jumpscare '" + gameObject().Name() +
                           "': the player's registry has no JumpscareEffects");
    // Set even if a part was missing, so a second entry never repeats the scare.
    isPlayed = true;
    if (hideObj) StartCoroutine(HideLater());
}

engine::Routine Jumpscare::HideLater() {
    co_await engine::WaitForSeconds(2);
    // The handle is read again after the two seconds, as the object may have gone meanwhile.
    if (engine::Animation* animation = AnimationObject.Get()) animation->gameObject().SetActive(false);
}
