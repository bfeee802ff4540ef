#pragma once
// A hold distance of its own for a grabbable object.

#include "engine/core/behaviour.h"

class DragDistance : public engine::Behaviour {
public:
    float dragDistance = 0;
};
