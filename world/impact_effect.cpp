/*
 * Turns the speed of a hit into a sound and, if loud enough, makes this object the LastSoundObject
 * of zombies in range. The canHit flag closes AttractNPC after each hit until AntiSpam reopens it
 * a second later, and ImpactDetect withdraws the lure after three. With isDog set collisions are
 * ignored, so the noise comes from direct calls to AttractNPC.
 */
#include "world/impact_effect.h"

#include "antagonists/zombie_behaviour.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/physics/collision.h"
#include "framework/vrex_game_manager.h"

#include <algorithm>
#include <random>

VREX_REFLECT(ImpactEffect) {
    t.Base<engine::Behaviour>();
    t.Field("impactSounds", &ImpactEffect::impactSounds);
    t.Field("impactDetectAt", &ImpactEffect::impactDetectAt);
    t.Field("Impact", &ImpactEffect::Impact);
    t.Field("canHit", &ImpactEffect::canHit);
    t.Field("isDog", &ImpactEffect::isDog);
    t.Method("AttractNPC", &ImpactEffect::AttractNPC);
}

void ImpactEffect::Start() {
    // Starts closed, so contacts in the first second, such as an object settling into place, stay
    // silent.
    canHit = false;
    StartCoroutine(AntiSpam());
}

void ImpactEffect::OnCollisionEnter(const engine::Collision& collision) {
    if (isDog) return;
    AttractNPC(glm::length(collision.relativeVelocity));
}

void ImpactEffect::AttractNPC(float magnitude) {
    if (!canHit) return;
    // A speed of 4 gives volume 0.4, and 10 or more gives full volume.
    float volume = std::clamp(magnitude * 0.1f, 0.0f, 1.0f);
    if (!impactSounds.empty()) {
        static std::mt19937 pick{std::random_device{}()};
        auto& clip =
            impactSounds[std::uniform_int_distribution<std::size_t>(0, impactSounds.size() - 1)(pick)];
        auto* source = GetComponent<engine::AudioSource>();
        if (source && clip) source->PlayOneShot(clip.Get(), volume);
    }
    canHit = false;
    // Compared with the clamped volume, not the speed: a threshold of 0.5 needs a speed of about
    // 5, and one above 1 is never reached.
    Impact = volume >= impactDetectAt;
    if (Impact)
        if (Vrex_GameManager* gm = Vrex_GameManager::Instance()) {
            engine::Vector3 here = transform().Position();
            for (auto& npc : gm->Npc)
                if (ZombieBehaviour* z = npc.Get();
                    z && z->attractionDistance > glm::distance(z->transform().Position(), here))
                    z->LastSoundObject.Reset(&gameObject());
        }
    StartCoroutine(AntiSpam());
    StartCoroutine(ImpactDetect());
}

engine::Routine ImpactEffect::AntiSpam() {
    co_await engine::WaitForSeconds(1);
    canHit = true;
}

engine::Routine ImpactEffect::ImpactDetect() {
    co_await engine::WaitForSeconds(3);
    // Only zombies still drawn to this object are cleared, so a newer sound from another object
    // keeps their attention.
    if (Impact)
        if (Vrex_GameManager* gm = Vrex_GameManager::Instance())
            for (auto& npc : gm->Npc)
                if (ZombieBehaviour* z = npc.Get(); z && z->LastSoundObject.Get() == &gameObject())
                    z->LastSoundObject.Reset();
    Impact = false;
}
