#include "antagonists/npc_body_part.h"

#include "antagonists/npc_health.h"
#include "engine/core/game_object.h"
#include "engine/core/reflect.h"

VREX_REFLECT(NPCBodyPart) {
    t.Base<engine::Behaviour>();
    t.Field("health", &NPCBodyPart::health);
    t.Method("ApplyDamage", &NPCBodyPart::ApplyDamage);
}

// The melee weapon sends its hit to the struck bone and to every object above it, so each bone
// of the chain up to the hips hears that one message; the antagonist takes it once, or a blow on
// a forearm would count once per bone between it and the hips. Separate messages, such as the
// pellets of one shotgun round, each count.
void NPCBodyPart::ApplyDamage(int damage) {
    NPCHealth* h = health.Get();
    if (!h) return;
    std::uint64_t message = engine::GameObject::CurrentMessage();
    if (message != 0 && h->lastHitMessage == message) return;
    h->lastHitMessage = message;
    h->Damage(damage);
}
