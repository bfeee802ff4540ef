#pragma once
// Lets an object go from its parent, keeping where it stands in the world.
#include "engine/core/behaviour.h"

namespace engine {
class Transform;
}

class RemoveParent : public engine::Behaviour {
public:
    void RemoveTransformParent(engine::Transform* t);
};
