#pragma once
// Marks the kit's demo character as one that must not climb: its move force then keeps to the
// horizontal plane. The flag is designer data; touching volumes leaves it as it is.

#include "engine/core/behaviour.h"

class scPreventClimbing_Jx : public engine::Behaviour {
public:
    bool b_preventClimbing = false;
};
