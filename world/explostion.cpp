/*
 * Moves the exploder to the centre of the given object and then sets it off with Crushing, in that
 * order so that it breaks at the new place. If either is missing, an error is logged and nothing
 * moves.
 */
#include "world/explostion.h"

#include "engine/core/log.h"
#include "engine/core/reflect.h"
#include "engine/render/renderer.h"
#include "world/destruction.h"

VREX_REFLECT(Explostion) {
    t.Base<engine::Behaviour>();
    t.Field("exploder", &Explostion::exploder);
    t.Method("Explode", &Explostion::Explode);
}

void Explostion::Explode(engine::GameObject* hitObject) {
    destruction* target = exploder.Get();
    if (!hitObject || !target) {
        engine::Log::Error("[Explostion] " + gameObject().Name() + ": nothing to explode");
        return;
    }
    // The centre of what is drawn, or the object's own position when nothing is.
    engine::Vector3 centre = hitObject->transform().Position();
    // The two centres differ when the pivot is off-centre: with the pivot at the foot of an
    // upright mesh 2 units tall, this gives a point 1 unit higher.
    if (auto* renderer = hitObject->GetComponent<engine::Renderer>()) centre = renderer->Bounds().center;
    target->transform().SetPosition(centre);
    target->Crushing();
}
