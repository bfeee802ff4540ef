#pragma once
// A camera that trails its target: after every update of the frame it closes part of the gap
// in position and rotation, the part growing with the damping.

#include "engine/core/behaviour.h"

namespace engine {
class Transform;
}

class Qv_Cam_Follow_Jx : public engine::Behaviour {
public:
    engine::Handle<engine::Transform> target;
    float rotationDamping = 15;

    void LateUpdate() override;
};
