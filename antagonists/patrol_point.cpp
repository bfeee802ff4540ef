#include "antagonists/patrol_point.h"

#include "engine/core/reflect.h"
#include "engine/core/transform.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"

VREX_REFLECT(PatrolPoint) {
    t.Base<engine::Behaviour>();
    t.Order(-100); // before the antagonists, which read InTrigger in their own step
    t.Field("radius", &PatrolPoint::radius);
    t.Field("PlayerTag", &PatrolPoint::PlayerTag);
    t.Field("ZombieTag", &PatrolPoint::ZombieTag);
    t.Field("InTrigger", &PatrolPoint::InTrigger);
    t.Field("zombieInTrigger", &PatrolPoint::zombieInTrigger);
}

void PatrolPoint::Update() {
    using engine::Physics;
    engine::Vector3 from = transform().Position();
    engine::Vector3 forward = transform().Forward();
    // The sweep never reports what its start already overlaps, so the start sphere is
    // tested on its own.
    auto met = Physics::OverlapSphere(from, radius, Physics::DefaultRaycastLayers);
    for (const auto& hit :
         Physics::SphereCastAll(from, radius, forward, radius, Physics::DefaultRaycastLayers))
        if (auto* c = hit.collider()) met.push_back(c);
    for (engine::Collider* c : met) {
        const std::string& tag = c->gameObject().Tag();
        if (tag == PlayerTag)
            InTrigger = true;
        else if (!ZombieTag.empty() && tag == ZombieTag)
            zombieInTrigger = true;
    }
}

void PatrolPoint::LateUpdate() {
    InTrigger = false;
}
