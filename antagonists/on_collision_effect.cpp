/*
 * Finds the antagonist on the struck object and, for the two kinds it accepts, places a copy of
 * the effect at the first contact and plays the sound; either reference may be left unset.
 */
#include "antagonists/on_collision_effect.h"

#include "antagonists/zombie_behaviour.h"
#include "engine/audio/audio_source.h"
#include "engine/core/reflect.h"
#include "engine/core/runtime.h"
#include "engine/physics/collision.h"

VREX_REFLECT(OnCollisionEffect) {
    t.Base<engine::Behaviour>();
    t.Field("effectOnHit", &OnCollisionEffect::effectOnHit);
    t.Field("soundclip", &OnCollisionEffect::soundclip);
}

void OnCollisionEffect::OnCollisionEnter(const engine::Collision& collision) {
    engine::GameObject* other = collision.gameObject();
    if (!other || !other->CompareTag("Flesh")) return;
    ZombieBehaviour* npc = other->GetComponent<ZombieBehaviour>();
    if (!npc ||
        (npc->npcTYpe != ZombieBehaviour::NpcType::Bull && npc->npcTYpe != ZombieBehaviour::NpcType::Brumlok))
        return;
    if (engine::GameObject* effect = effectOnHit.Get()) {
        engine::GameObject* copy =
            engine::Instantiate(*effect, collision.GetContact(0).point, engine::Quaternion(1, 0, 0, 0));
        // Switched on explicitly, so the effect shows even when its template is kept inactive.
        copy->SetActive(true);
        engine::Destroy(copy, 5);
    }
    if (engine::AudioSource* sound = soundclip.Get()) sound->Play();
}
