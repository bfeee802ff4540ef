/*
 * Detaches a given transform from its parent and logs the parent it has afterwards.
 */
#include "world/remove_parent.h"

#include "engine/core/reflect.h"
#include "engine/core/transform.h"

VREX_REFLECT(RemoveParent) {
    t.Base<engine::Behaviour>();
    t.Method("RemoveTransformParent", &RemoveParent::RemoveTransformParent);
}

void RemoveParent::RemoveTransformParent(engine::Transform* t) {
    if (!t) {
        engine::Log::Error("RemoveParent on '" + gameObject().Name() + "': no transform was given");
        return;
    }
    // The true argument keeps the world placement; the parent is read back afterwards, so the log
    // shows the real result.
    t->SetParent(nullptr, true);
    engine::Transform* parent = t->Parent();
    engine::Log::Info(t->gameObject().Name() +
                      " Parent = " + (parent ? parent->gameObject().Name() : "null"));
}
