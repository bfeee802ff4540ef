/*
 * When a collider tagged Flesh enters the trigger, its object is moved onto centerPosition; with
 * no centre set it stays where it is.
 */
#include "antagonists/trap_gauge.h"

#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"

VREX_REFLECT(TrapGauge) {
    t.Base<engine::Behaviour>();
    t.Field("centerPosition", &TrapGauge::centerPosition);
}

void TrapGauge::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().CompareTag("Flesh")) return;
    if (auto* centre = centerPosition.Get()) other.transform().SetPosition(centre->Position());
}
