/*
 * Resolves the handles kept in collisions and controller hits at each call, so the accessors
 * return null once the object behind a handle is gone.
 */
#include "engine/physics/collision.h"

#include "engine/core/game_object.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/controller_collider_hit.h"
#include "engine/physics/rigidbody.h"

namespace engine {

GameObject* Collision::gameObject() const {
    Collider* c = collider();
    return c ? &c->gameObject() : nullptr;
}

Transform* Collision::transform() const {
    // The body wins because its collider may sit on a child object, whose transform is not the one
    // being simulated.
    if (Rigidbody* b = rigidbody()) return &b->transform();
    Collider* c = collider();
    return c ? &c->transform() : nullptr;
}

ContactPoint Collision::GetContact(int index) const {
    // The check comes before the cast, which would turn -1 into a huge index.
    if (index < 0 || index >= contactCount()) return {};
    return contacts[static_cast<std::size_t>(index)];
}

Rigidbody* ControllerColliderHit::rigidbody() const {
    Collider* c = collider();
    return c ? c->attachedRigidbody() : nullptr;
}

GameObject* ControllerColliderHit::gameObject() const {
    Collider* c = collider();
    return c ? &c->gameObject() : nullptr;
}

Transform* ControllerColliderHit::transform() const {
    Collider* c = collider();
    return c ? &c->transform() : nullptr;
}

} // namespace engine
