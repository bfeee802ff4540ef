#pragma once
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class CharacterController;
class Collider;
class Rigidbody;
class GameObject;
class Transform;

// One contact of a character move, as the mover's object receives it.
struct ControllerColliderHit {
    Handle<CharacterController> controllerHandle;
    Handle<Collider> colliderHandle;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    Vector3 moveDirection{0, 0, 0};
    float moveLength = 0;

    CharacterController* controller() const { return controllerHandle.Get(); }
    Collider* collider() const { return colliderHandle.Get(); }
    Rigidbody* rigidbody() const;
    GameObject* gameObject() const;
    Transform* transform() const;
};

} // namespace engine
