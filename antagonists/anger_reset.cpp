/*
 * Sets the static SafeAreaRoad flag for the kind of antagonist that enters and, when
 * inSafeCOllider is already up, calls the road's enter handler again for the player.
 */
#include "antagonists/anger_reset.h"

#include "antagonists/safe_area_road.h"
#include "antagonists/zombie_behaviour.h"
#include "engine/core/reflect.h"
#include "engine/physics/collider.h"

VREX_REFLECT(AngerReset) {
    t.Base<engine::Behaviour>();
    t.Field("player", &AngerReset::player);
    t.Field("roadCollider", &AngerReset::roadCollider);
}

void AngerReset::OnTriggerEnter(engine::Collider& other) {
    // Only the antagonist's root counts, not the body-part colliders that share its tag.
    if (!other.gameObject().CompareTag("Flesh")) return;
    auto* npc = other.GetComponent<ZombieBehaviour>();
    if (!npc) return;
    switch (npc->npcTYpe) {
    case ZombieBehaviour::NpcType::Dog:
        SafeAreaRoad::allowDogSafe = true;
        break;
    case ZombieBehaviour::NpcType::Brumlok:
        SafeAreaRoad::allowBrumlokSafe = true;
        break;
    case ZombieBehaviour::NpcType::Hagwen:
        SafeAreaRoad::allowHagwenSafe = true;
        break;
    // Other kinds change no flag, yet still reach the road call below.
    default:
        break;
    }
    // The flag has to be set first, so that TrigerEnter runs with the new value.
    if (SafeAreaRoad::inSafeCOllider)
        if (auto* road = roadCollider.Get(); road && player) road->TrigerEnter(*player);
}
