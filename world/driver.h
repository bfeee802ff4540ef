#pragma once
// A level flag setter bound in the level's data.

#include "engine/core/behaviour.h"

#include <string>

class Driver : public engine::Behaviour {
public:
    void SetPrefs(const std::string& key);
};
