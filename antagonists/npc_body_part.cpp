#include "antagonists/npc_body_part.h"

#include "antagonists/npc_health.h"
#include "engine/core/reflect.h"

VREX_REFLECT(NPCBodyPart) {
    t.Base<engine::Behaviour>();
    t.Field("health", &NPCBodyPart::health);
    t.Method("ApplyDamage", &NPCBodyPart::ApplyDamage);
}

void NPCBodyPart::ApplyDamage(int damage) {
    if (auto* h = health.Get()) h->Damage(damage);
}
