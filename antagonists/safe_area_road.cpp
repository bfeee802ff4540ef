#include "antagonists/safe_area_road.h"

#include "antagonists/zombie_behaviour.h"
#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "framework/constants.h"
#include "world/drag_rigidbody.h"

VREX_REFLECT(SafeAreaRoad) {
    t.Base<engine::Behaviour>();
    t.Field("hagwen", &SafeAreaRoad::hagwen);
    t.Field("brumlok", &SafeAreaRoad::brumlok);
    t.Field("dog", &SafeAreaRoad::dog);
    t.Field("dragRigidBody", &SafeAreaRoad::dragRigidBody);
}

namespace {
bool Chasing(const engine::Handle<ZombieBehaviour>& npc) {
    return npc && npc->playerChased;
}
bool PlayerRoot(engine::Collider& c) {
    return c.transform().Root().gameObject().CompareTag("Player");
}
} // namespace

void SafeAreaRoad::Awake() {
    inSafeCOllider = false;
    allowHagwenSafe = true;
    allowBrumlokSafe = true;
    allowDogSafe = true;
}

// Only the player marks the road as occupied: an antagonist or a thrown box walking onto it
// would otherwise let a later anger reset grant road safety to a player anywhere in the level.
void SafeAreaRoad::OnTriggerEnter(engine::Collider& other) {
    if (Chasing(dog)) return;
    if (!PlayerRoot(other)) return;
    inSafeCOllider = true;
    TrigerEnter(other);
}

void SafeAreaRoad::OnTriggerExit(engine::Collider& other) {
    if (!PlayerRoot(other)) return;
    inSafeCOllider = false;
    Constants::isSafeFromHagwen = false;
    Constants::isSafeFromBrumlok = false;
    Constants::isSafeFromDog = false;
}

void SafeAreaRoad::TrigerEnter(engine::Collider& other) {
    if (auto* tool = dragRigidBody.Get(); tool && tool->isObjectHeld) return;
    if (!PlayerRoot(other)) return;
    if (!Chasing(hagwen) && allowHagwenSafe) Constants::isSafeFromHagwen = true;
    if (!Chasing(brumlok) && allowBrumlokSafe) Constants::isSafeFromBrumlok = true;
    if (!Chasing(dog) && allowDogSafe) Constants::isSafeFromDog = true;
}
