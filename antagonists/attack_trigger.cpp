/*
 * PlayerInTrigger follows the stay and exit events of colliders tagged Player, and Update holds it
 * false while Enabled is off.
 */
#include "antagonists/attack_trigger.h"

#include "engine/core/reflect.h"
#include "engine/physics/collider.h"

VREX_REFLECT(AttackTrigger) {
    t.Base<engine::Behaviour>();
    t.Field("PlayerInTrigger", &AttackTrigger::PlayerInTrigger);
    t.Field("Enabled", &AttackTrigger::Enabled);
}

void AttackTrigger::Update() {
    // Exit events are ignored while disabled, so the flag has to be dropped here.
    if (!Enabled) PlayerInTrigger = false;
}

void AttackTrigger::OnTriggerStay(engine::Collider& other) {
    if (Enabled && other.gameObject().CompareTag("Player")) PlayerInTrigger = true;
}

void AttackTrigger::OnTriggerExit(engine::Collider& other) {
    if (Enabled && other.gameObject().CompareTag("Player")) PlayerInTrigger = false;
}
