#include "world/impact_effect.h"

#include "antagonists/zombie_behaviour.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "framework/vrex_game_manager.h"

#include <algorithm>
#include <random>

VREX_REFLECT(ImpactEffect) {
    t.Base<engine::Behaviour>();
    t.Field("impactSounds", &ImpactEffect::impactSounds);
    t.Field("impactDetectAt", &ImpactEffect::impactDetectAt);
    t.Field("isDog", &ImpactEffect::isDog);
    t.Method("AttractNPC", &ImpactEffect::AttractNPC);
}

void ImpactEffect::Start() {
    StartCoroutine(ArmAfter(1));
}

engine::Routine ImpactEffect::ArmAfter(float seconds) {
    co_await engine::WaitForSeconds(seconds);
    canHit = true;
}

void ImpactEffect::AttractNPC(float magnitude) {
    if (!canHit) return;
    float volume = std::clamp(magnitude * 0.1f, 0.0f, 1.0f);
    std::vector<engine::AudioClip*> clips;
    for (auto& c : impactSounds)
        if (c) clips.push_back(c.Get());
    auto* source = GetComponent<engine::AudioSource>();
    if (source && !clips.empty()) {
        static std::mt19937 pick{std::random_device{}()};
        source->PlayOneShot(clips[std::uniform_int_distribution<std::size_t>(0, clips.size() - 1)(pick)],
                            volume);
    }
    if (volume >= impactDetectAt) {
        if (Vrex_GameManager* gm = Vrex_GameManager::Instance()) {
            engine::Vector3 here = transform().Position();
            for (auto& npc : gm->Npc) {
                ZombieBehaviour* z = npc.Get();
                if (z && z->attractionDistance > glm::distance(z->transform().Position(), here))
                    z->LastSoundObject.Reset(&gameObject());
            }
        }
        StartCoroutine(ForgetNoise());
    }
    canHit = false;
    StartCoroutine(ArmAfter(1));
}

engine::Routine ImpactEffect::ForgetNoise() {
    co_await engine::WaitForSeconds(3);
    Vrex_GameManager* gm = Vrex_GameManager::Instance();
    if (!gm) co_return;
    for (auto& npc : gm->Npc)
        if (ZombieBehaviour* z = npc.Get(); z && z->LastSoundObject.Get() == &gameObject())
            z->LastSoundObject.Reset();
}
