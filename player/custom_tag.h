#pragma once
// Gives a surface the tag its bullet marks are chosen by.

#include "engine/core/behaviour.h"

#include <string>

class CustomTag : public engine::Behaviour {
public:
    std::string Tag;
};
