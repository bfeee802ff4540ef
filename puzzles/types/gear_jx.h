#pragma once
// The types of one gear holder: which gear it carries and on which axis it fits.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class Gear_Jx : public engine::Behaviour {
public:
    int i_GearType = 0;
    int i_AxisType = 0;
    engine::Handle<engine::GameObject> theParent;
};
