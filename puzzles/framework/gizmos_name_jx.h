#pragma once
// A sphere drawn at the object in the designer's scene view only; nothing of it acts in play.

#include "engine/core/behaviour.h"
#include "engine/core/math.h"

class gizmosName_Jx : public engine::Behaviour {
public:
    float Size = 0.1f;
};
