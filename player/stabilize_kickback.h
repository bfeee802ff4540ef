#pragma once
// Returns a transform's rotation to rest after every frame's updates, so kicks and landing
// jolts decay by themselves.

#include "engine/core/behaviour.h"
#include "engine/core/object.h"

namespace engine {
class Transform;
}

class StabilizeKickback : public engine::Behaviour {
public:
    float returnSpeed = 2;
    engine::Handle<engine::Transform> myTransform;

    void LateUpdate() override;
};
