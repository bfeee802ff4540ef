#pragma once
// A lever handle's companion: the handle never catches on the fittings it turns through, and
// its body is held still (kinematic) while `hold` is set.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

#include <vector>

class LeverAngle : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::GameObject>> IgnoreColliders;
    // Writes the handle's world x angle to the log every frame, to tune its stops.
    bool DebugEulerAngle = false;
    bool hold = false;

    void Start() override;
    void Update() override;
};
