/*
 * Turns a ray into OnColliderClick calls: one raycast picks the object, then its active handlers
 * run in component order.
 */
#include "engine/physics/physics_pointer.h"

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"
#include "engine/core/runtime.h"
#include "engine/physics/collider.h"

namespace engine {

GameObject* PhysicsPointer::ClickAt(const Ray& ray, float maxDistance, Physics::Mask layerMask) {
    RaycastHit hit;
    if (!Physics::Raycast(ray, hit, maxDistance, layerMask, QueryTriggerInteraction::Collide)) return nullptr;
    GameObject* go = hit.gameObject();
    // Handlers are collected as handles before any runs, because one may destroy, disable or add
    // components; each is checked again just before its call.
    std::vector<Handle<Behaviour>> receivers;
    for (auto& c : go->Components())
        if (auto* b = dynamic_cast<Behaviour*>(c.get()); b && dynamic_cast<IColliderClickHandler*>(b))
            receivers.emplace_back(b);
    for (auto& h : receivers) {
        Behaviour* b = h.Get();
        if (!b || !b->IsActiveAndEnabled()) continue;
        Runtime::Current().Guard(*b, "OnColliderClick",
                                 [b] { dynamic_cast<IColliderClickHandler*>(b)->OnColliderClick(); });
    }
    return go;
}

} // namespace engine
