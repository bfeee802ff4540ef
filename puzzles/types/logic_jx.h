#pragma once
// The types of one logic-piece holder: which logic piece it carries and on which axis it fits.

#include "engine/core/behaviour.h"
#include "engine/core/game_object.h"

class Logic_Jx : public engine::Behaviour {
public:
    int i_LogicType = 0;
    int i_AxisType = 0;
    engine::Handle<engine::GameObject> theParent;
};
