#include "antagonists/npc_body_part.h"

#include "antagonists/npc_health.h"
#include "engine/core/reflect.h"
#include "engine/core/time.h"

VREX_REFLECT(NPCBodyPart) {
    t.Base<engine::Behaviour>();
    t.Field("health", &NPCBodyPart::health);
    t.Method("ApplyDamage", &NPCBodyPart::ApplyDamage);
}

// A weapon's hit is sent to the struck bone and to every object above it, so each bone of the
// chain up to the hips hears it; the antagonist takes it once, or a blow on a forearm would
// count once per bone between it and the hips.
void NPCBodyPart::ApplyDamage(int damage) {
    NPCHealth* h = health.Get();
    if (!h) return;
    long long frame = engine::Time::FrameCount();
    if (h->bodyHitFrame == frame) return;
    h->bodyHitFrame = frame;
    h->Damage(damage);
}
