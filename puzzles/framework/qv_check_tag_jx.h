#pragma once
// The text that the puzzle rays read instead of the object's tag.

#include "engine/core/behaviour.h"

#include <string>

class Qv_CheckTag_Jx : public engine::Behaviour {
public:
    std::string _Tag;
};
