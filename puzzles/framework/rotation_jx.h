#pragma once
// Spins interface rectangles, each by its own factor.

#include "engine/core/behaviour.h"

#include <vector>

namespace engine {
class RectTransform;
}

class Rotation_Jx : public engine::Behaviour {
public:
    std::vector<engine::Handle<engine::RectTransform>> listRecTransform;
    std::vector<int> listRotation;
    float currentRotation = 0;
    float rotSpeed = 10;

    void Update() override;
};
